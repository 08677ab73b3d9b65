#pragma once

#include <memory>

#include "app/BootScene.h"
#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/World.h"

namespace sdk {
class SimAdNetwork;
}  // namespace sdk

namespace app {

// Scene 0 boots and loads scene 1, which holds the game; its ads show on `ads`, which outlives
// the world's scenes.
void RegisterScenes(engine::World& world, std::shared_ptr<const Managers::Level::ContentSet> content,
                    sdk::SimAdNetwork& ads, BootLoader loader = BootLoader::Intro, bool developer = false);

}  // namespace app
