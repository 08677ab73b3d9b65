#pragma once

#include "platform/engine/World.h"

namespace app {

// Scene 0 boots and loads scene 1, which holds the game.
void RegisterScenes(engine::World& world);

}  // namespace app
