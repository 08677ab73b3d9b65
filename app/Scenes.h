#pragma once

#include <memory>

#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/World.h"

namespace app {

// Scene 0 boots and loads scene 1, which holds the game.
void RegisterScenes(engine::World& world, std::shared_ptr<const Managers::Level::ContentSet> content,
                    bool developer = false);

}  // namespace app
