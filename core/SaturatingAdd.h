#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The sum, held at the int range: a count loaded near its limit from a save or a remote value
// stops there rather than wrapping to a negative one.
[[nodiscard]] constexpr int SaturatingAdd(int value, int amount) noexcept {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
