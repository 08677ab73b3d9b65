#pragma once

#include "platform/engine/World.h"

namespace Managers {
class DebugManager;
}

namespace app {

// The developer panel ("Debug": the "Open" button, the "Panel" of switches and actions, the
// "Levels" choice, the "Usage" readout and the touch "Indicator"), wired to the debug manager,
// whose actions it enables. Built only for a developer run (`--developer`).
void BuildDebugPanel(engine::World& world, Managers::DebugManager& debug);

}  // namespace app
