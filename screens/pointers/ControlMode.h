/*
 * Gives pointer control modes and pointer states fixed integer values.
 */
#pragma once

namespace Pointers {

enum class ControlMode : int { None = 0, JoystickMove = 1, DampedMove = 2, FreeMove = 3 };

enum class PointerState : int { Down = 0, Up = 1, Drag = 2 };

}  // namespace Pointers
