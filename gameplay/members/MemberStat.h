#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Person {

// A member's state on the board.
enum class MemberStat : int {
  Default = 0,
  Frozen = 1,
  FallInLove = 2,
  Cupid = 3,
};

}  // namespace Person

template <>
struct Managers::EnumNames<Person::MemberStat> {
  static constexpr std::array<std::string_view, 4> names{"Default", "Frozen", "FallInLove", "Cupid"};
};

namespace Person {

// Prints the enumerator's name ("Default"), or the number for a value outside the enumeration.
inline std::ostream& operator<<(std::ostream& stream, MemberStat value) { return stream << Managers::EnumText(value); }

}  // namespace Person
