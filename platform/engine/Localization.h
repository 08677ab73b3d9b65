#pragma once

#include <string>

namespace engine {

// The localisation package's selected locale: its code ("en", "tr").
class Localization {
 public:
  [[nodiscard]] static const std::string& SelectedLocaleCode();
  static void SetSelectedLocaleCode(std::string code);
};

}  // namespace engine
