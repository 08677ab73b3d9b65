#pragma once

#include "platform/engine/World.h"

namespace app {

// The screens and their UI trees, and the screen switcher over them. Built last in the scene: the
// switcher opens the stage screen while it is created, and that screen reads the managers.
void BuildScreens(engine::World& world);

}  // namespace app
