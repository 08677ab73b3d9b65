#pragma once

#include "app/StateReport.h"

namespace app {

// The state of the level in play (null outside one), the open screens and the sounds since the
// last report.
[[nodiscard]] Json LevelState();
[[nodiscard]] Json ScreensState();
[[nodiscard]] Json SoundsState();

}  // namespace app
