#pragma once

#include "app/StateReport.h"

namespace app {

// The `board` of the state: one entry per playable chair, in chair-number order.
[[nodiscard]] Json BoardState();

}  // namespace app
