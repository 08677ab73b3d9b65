#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "screens/ColorBlindCanvasController.h"
#include "screens/SettingsCanvasController.h"

namespace app {

// The settings screen and the colour-vision test screen with their UI trees, closed.
Managers::Canvases::SettingsCanvasController& BuildSettings(engine::World& world, engine::Transform& root);
Managers::Canvases::ColorBlindCanvasController& BuildColorBlind(engine::World& world, engine::Transform& root);

}  // namespace app
