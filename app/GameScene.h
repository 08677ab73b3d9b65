#pragma once

#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/World.h"

namespace sdk {
class SimAdNetwork;
}  // namespace sdk

namespace app {

// Builds the game scene's board: the camera and light, the stadium builder with its filled pools,
// level creation, effects, missions, sound and the screens gameplay reports to. The ad components
// show their ads on `ads` (none: every ad is unavailable).
void BuildBoard(engine::World& world, const Managers::Level::ContentSet& content, sdk::SimAdNetwork* ads);

// Dresses the stadium in a stage's look (its chair and wall materials).
void ApplyStageMaterials(const Managers::Level::GraphicalStageData& look);

}  // namespace app
