#pragma once

#include "app/StateReport.h"

namespace app {

// The player's settings as the game holds them now (each switch acts at once, so this may be
// ahead of the stored preferences until the settings screen's confirm): {"music", "sound",
// "vibration", "colorblind", "language"}. "colorblind" is the mode of the profile on the scene's
// volume, null while the scene's own profile shows.
[[nodiscard]] Json SettingsState();

}  // namespace app
