#pragma once

#include <span>

#include "platform/engine/Math.h"

namespace MyGrid {

// Centres an object on its descendants without moving them. Until it is a scene component it
// works on positions: the object's own and its descendants' positions relative to it (the tile
// grid has no rotation or scale).
class SetCenterPosition {
 public:
  static void SetCenter(engine::Vec3& objectPosition, std::span<engine::Vec3> descendantLocalPositions);
};

}  // namespace MyGrid
