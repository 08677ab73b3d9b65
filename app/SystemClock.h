#pragma once

#include "platform/engine/WallClock.h"

namespace app {

// The device's local time now, read from the operating system (front ends only).
[[nodiscard]] engine::LocalTime SystemLocalTime();

}  // namespace app
