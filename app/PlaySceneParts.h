#pragma once

#include "platform/engine/World.h"

namespace Managers {
class MonitorKissController;
}

namespace app {

// Adds the parts of play around the board: the kiss monitor's screen and spots, the combo, the
// idle hint, the economy and the remote values. Runs after the board is built.
void BuildPlayParts(engine::World& world, Managers::MonitorKissController& monitor);

}  // namespace app
