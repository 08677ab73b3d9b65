#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::Level {

// The kinds of gift; a Heart gift is never granted.
enum class ItemType : int {
  Cupid = 0,
  Shuffle = 1,
  Seal = 2,
  Gold = 3,
  Heart = 4,
};

}  // namespace Managers::Level

template <>
struct Managers::EnumNames<Managers::Level::ItemType> {
  static constexpr std::array<std::string_view, 5> names{"Cupid", "Shuffle", "Seal", "Gold", "Heart"};
};

namespace Managers::Level {

// Prints the enumerator's name ("Cupid"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, ItemType value) { return stream << Managers::EnumText(value); }

}  // namespace Managers::Level
