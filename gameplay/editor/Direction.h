#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace MyGrid {

// Directions between tiles of the tile grid. Not the chairs' Direction: Left and Right come in
// the other order here.
enum class Direction : int {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
  UpRight = 4,
  UpLeft = 5,
  DownRight = 6,
  DownLeft = 7,
};

}  // namespace MyGrid

template <>
struct Managers::EnumNames<MyGrid::Direction> {
  static constexpr std::array<std::string_view, 8> names{"Up",      "Down",   "Left",      "Right",
                                                         "UpRight", "UpLeft", "DownRight", "DownLeft"};
};

namespace MyGrid {

inline std::ostream& operator<<(std::ostream& stream, Direction value) { return stream << Managers::EnumText(value); }

}  // namespace MyGrid
