#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace engine {

class UiText;
class World;

// The localisation package: a string table per locale, the locales on offer ("en" at 0, "tr" at
// 1) and the one selected. Every text a screen shows is looked up here by key.
class Localization {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  [[nodiscard]] static const std::vector<std::string>& AvailableLocales();
  [[nodiscard]] static const std::string& SelectedLocaleCode();
  [[nodiscard]] static int SelectedLocaleIndex();
  // An unknown code or index changes nothing and answers false.
  static bool SetSelectedLocaleCode(std::string_view code);
  static bool SelectLocale(int index);

  // The selected locale's text for `key`; a key it lacks reads as the key itself.
  [[nodiscard]] static std::string Text(std::string_view key);
  // The text for `key` when the table has it, else `fallback` (asset texts such as stage names).
  [[nodiscard]] static std::string TextOr(std::string_view key, std::string_view fallback);

  // Replaces every table (tests and content loading).
  static void SetTables(std::map<std::string, Table, std::less<>> tables);
  // Reads "<code>.json" for every available locale from `folder`: each a JSON object of string
  // keys to string texts, and every key present in every table. Nothing changes on an error.
  [[nodiscard]] static Status LoadTables(const std::filesystem::path& folder);
  // The keys some table has and another lacks, as "tr: missing 'stage.play'".
  [[nodiscard]] static std::vector<std::string> Check(const std::map<std::string, Table, std::less<>>& tables);

  // The selection kept in the "language" preference ("en" or "tr"); anything else selects "en".
  static void RestoreSelection();

  // `text` with `value` in place of each "{0}".
  [[nodiscard]] static std::string Fill(std::string_view text, std::string_view value);
  // Rewrites every UI text of `world` that carries a localisation key the tables know.
  static void Apply(const World& world);
  // Rewrites one text so, when the tables know its key.
  static void Apply(UiText& text);
};

}  // namespace engine
