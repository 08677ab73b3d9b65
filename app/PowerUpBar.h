#pragma once

#include "platform/engine/World.h"

namespace Managers::PowerUp {
class PowerUpController;
}

namespace app {

// The power-up bar of the in-game screen ("InGame/PowerUps": the Shuffle, CupidArrow and Seal
// buttons with their stocks, a lock in place of each, and the hints shown while one is armed),
// wired to the controller. Runs after the screens are built.
void BuildPowerUpBar(engine::World& world, Managers::PowerUp::PowerUpController& controller);

}  // namespace app
