#pragma once

#include "gameplay/level/ContentSet.h"
#include "platform/engine/World.h"

namespace app {

// Adds the parts of play around the board: the kiss monitor's screen and spots, the combo, the
// idle hint, the economy and the remote values. Runs after the board is built.
void BuildPlayParts(engine::World& world, const Managers::Level::ContentSet& content);

}  // namespace app
