#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Person {

// What a member is: an ordinary audience member or one of the special members.
enum class MemberType : int {
  Default = 0,
  Egg = 1,
  Heart = 2,
  Box = 3,
  Pearl = 4,
  Coal = 5,
};

}  // namespace Person

template <>
struct Managers::EnumNames<Person::MemberType> {
  static constexpr std::array<std::string_view, 6> names{"Default", "Egg", "Heart", "Box", "Pearl", "Coal"};
};

namespace Person {

// Prints the enumerator's name ("Default"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, MemberType value) { return stream << Managers::EnumText(value); }

}  // namespace Person
