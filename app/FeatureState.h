#pragma once

#include "app/StateReport.h"

namespace app {

// `powerUps`: what is armed, the three stocks and the chairs of this round's cupids.
[[nodiscard]] Json PowerUpsState();

}  // namespace app
