#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Person {

// A member's colour; hearts react to couples of their own colour, colourless hearts to any.
enum class MemberColor : int {
  Colorless = 0,
  Purple = 1,
  Blue = 2,
  Red = 3,
  Yellow = 4,
  Green = 5,
};

}  // namespace Person

template <>
struct Managers::EnumNames<Person::MemberColor> {
  static constexpr std::array<std::string_view, 6> names{"Colorless", "Purple", "Blue", "Red", "Yellow", "Green"};
};

namespace Person {

// Prints the enumerator's name ("Colorless"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, MemberColor value) { return stream << Managers::EnumText(value); }

}  // namespace Person
