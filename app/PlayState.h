#pragma once

#include "app/StateReport.h"

namespace app {

// The state of the level in play (null outside one), the open screens and the sounds since the
// last report.
[[nodiscard]] Json LevelState();
[[nodiscard]] Json ScreensState();
[[nodiscard]] Json SoundsState();
// The music and effects snapshots, the track and the two music sources' volumes.
[[nodiscard]] Json AudioState();
// Where the camera rig is, and whether it is gliding to its playing position.
[[nodiscard]] Json CameraState();
// The colour-vision profile on the scene's volume and the stage's own profile (null outside a level).
[[nodiscard]] Json FilterState();

}  // namespace app
