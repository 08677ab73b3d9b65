#pragma once

#include "app/StateReport.h"

namespace app {

// `powerUps`: what is armed, the three stocks and the chairs of this round's cupids.
[[nodiscard]] Json PowerUpsState();
// `event`: the level event in play ("Default" or "PaperBag"), its tap mode, and the chairs whose
// members wear a bag and whose bags are lifted.
[[nodiscard]] Json EventState();
// `tutorial`: the lesson started last, the name of its panel while shown, and the board's lock.
[[nodiscard]] Json TutorialState();
// `debug`: the developer switches, whether the panel's actions are on, and the touch indicator.
[[nodiscard]] Json DebugState();

}  // namespace app
