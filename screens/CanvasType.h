/*
 * Numbers the screens and pairs each number with a text, so that a CanvasType can be written to a
 * stream.
 */
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::Canvases {

// The screens the screen switcher opens and closes.
enum class CanvasType : int {
  MainMenu = 0,
  EndLevel = 1,
  InGame = 2,
  Settings = 3,
  ColorBlind = 4,
  Stage = 5,
};

}  // namespace Managers::Canvases

// Names follow the enumeration's values: 3 is Settings, the fourth entry. A new screen needs its
// name at the matching place and a larger array.
template <>
struct Managers::EnumNames<Managers::Canvases::CanvasType> {
  static constexpr std::array<std::string_view, 6> names{"MainMenu", "EndLevel",   "InGame",
                                                         "Settings", "ColorBlind", "Stage"};
};

namespace Managers::Canvases {

inline std::ostream& operator<<(std::ostream& stream, CanvasType value) { return stream << Managers::EnumText(value); }

}  // namespace Managers::Canvases
