#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace MyGrid {

// The plane a tile grid lies in.
enum class AxisType : int {
  XZ = 0,
  XY = 1,
};

}  // namespace MyGrid

template <>
struct Managers::EnumNames<MyGrid::AxisType> {
  static constexpr std::array<std::string_view, 2> names{"XZ", "XY"};
};

namespace MyGrid {

inline std::ostream& operator<<(std::ostream& stream, AxisType value) { return stream << Managers::EnumText(value); }

}  // namespace MyGrid
