#pragma once

#include "gameplay/level/ItemType.h"

namespace Managers::Level {

// The gift of a won level, or the doubled gold of the end-of-level screen.
struct Gift {
  ItemType item = ItemType::Cupid;
  // The first gift of its power-up kind: the remote configuration may set its amount.
  bool firstTimeGiftOfThisType = false;
  int count = 0;

  friend bool operator==(const Gift&, const Gift&) = default;
};

}  // namespace Managers::Level
