/*
 * Names three shake strengths and makes them printable through the shared enum name table.
 */
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Person {

// How hard a member shakes.
enum class ShakeType : int {
  Low = 0,
  Medium = 1,
  High = 2,
};

}  // namespace Person

template <>
struct Managers::EnumNames<Person::ShakeType> {
  // The names follow the enumerators' values: High is 2 and stands at index 2.
  static constexpr std::array<std::string_view, 3> names{"Low", "Medium", "High"};
};

namespace Person {

inline std::ostream& operator<<(std::ostream& stream, ShakeType value) { return stream << Managers::EnumText(value); }

}  // namespace Person
