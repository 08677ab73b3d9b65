#pragma once

#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/PostProcess.h"

namespace app {

// The colour mixer the whole drawn frame (scene and screens) goes through: the stage's own
// profile while a level shows it (the level's volume is on and names a profile of the content),
// then the colour-vision profile on the scene's volume. The identity when neither applies.
[[nodiscard]] engine::ColorMatrix FrameColorMatrix(const Managers::Level::ContentSet& content);

}  // namespace app
