#pragma once

#include "platform/engine/World.h"

namespace Managers::Level::Tutorial {
class TutorialManager;
}
namespace Managers::PowerUp {
class PowerUpController;
}

namespace app {

// The lessons' canvas ("Tutorial": one panel per lesson, named after it, and the goals card
// "Missions"), and the tutorial's hold on the power-up bar and the moves counter. Runs after the
// power-up bar is built.
void BuildTutorialPanels(engine::World& world, Managers::Level::Tutorial::TutorialManager& tutorial,
                         Managers::PowerUp::PowerUpController& powerUps);

}  // namespace app
