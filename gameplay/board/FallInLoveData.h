#pragma once

#include "gameplay/board/Direction.h"

namespace Managers {

class Chair;

// A neighbouring seat whose member may fall in love, and the direction from the matched seat.
struct FallInLoveData {
  FallInLoveData(::Managers::Chair* chair, ::Managers::Direction direction) : Chair(chair), Direction(direction) {}

  ::Managers::Chair* Chair;
  ::Managers::Direction Direction;
};

}  // namespace Managers
