/*
 * Names eight directions and makes them printable by name in a stream.
 */
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers {

// The eight neighbours of a seat.
enum class Direction : int {
  // Values 0 to 3 are the straight neighbours and 4 to 7 the diagonal ones.
  Upper = 0,
  Lower = 1,
  Right = 2,
  Left = 3,
  UpperRight = 4,
  LowerRight = 5,
  UpperLeft = 6,
  LowerLeft = 7,
};

}  // namespace Managers

template <>
struct Managers::EnumNames<Managers::Direction> {
  // Names stand in value order, so index 5 is LowerRight; reordering the enum means reordering
  // these too.
  static constexpr std::array<std::string_view, 8> names{"Upper",      "Lower",      "Right",     "Left",
                                                         "UpperRight", "LowerRight", "UpperLeft", "LowerLeft"};
};

namespace Managers {

inline std::ostream& operator<<(std::ostream& stream, Direction value) { return stream << Managers::EnumText(value); }

}  // namespace Managers
