#pragma once

#include <vector>

#include "platform/engine/Random.h"

namespace Managers {

// The list and preference helpers gameplay calls.
class Extension {
 public:
  Extension() = delete;

  // Puts the list into a uniformly random order in place, drawing from `random`: each
  // element is drawn out of a copy of the list at a uniform index, and appended.
  template <typename T>
  static void Shuffle(engine::Random& random, std::vector<T>& list) {
    std::vector<T> remaining(list.begin(), list.end());
    list.clear();
    while (!remaining.empty()) {
      const int index = random.Range(0, static_cast<int>(remaining.size()));
      list.push_back(std::move(remaining[static_cast<std::size_t>(index)]));
      remaining.erase(remaining.begin() + index);
    }
  }

  // Preferences keep booleans as integers: anything above 0 reads true.
  [[nodiscard]] static bool ToBool(int origin) noexcept { return origin > 0; }
  [[nodiscard]] static int ToInt(bool origin) noexcept { return origin ? 1 : 0; }
};

}  // namespace Managers
