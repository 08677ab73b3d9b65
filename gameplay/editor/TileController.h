#pragma once

#include <string>

#include "gameplay/editor/Direction.h"
#include "platform/engine/Math.h"

namespace Person {
class MemberController;
}

namespace MyGrid {

// One tile of the tile grid. The links point into the tiles of the GridManager that built it.
// Until tiles are scene objects, the tile also holds its object's name and its position under
// the grid object.
class TileController {
 public:
  TileController* up = nullptr;
  TileController* down = nullptr;
  TileController* right = nullptr;
  TileController* left = nullptr;
  engine::Vec2 coordinate{0.0f, 0.0f};                         // column, row
  Person::MemberController* memberControllerOnTile = nullptr;  // nothing sets it

  std::string name;
  engine::Vec3 position{0.0f, 0.0f, 0.0f};

  // A side neighbour, or a diagonal one reached over the upper or lower tile; null when a link on
  // the way is missing.
  [[nodiscard]] TileController* GetNeighbour(Direction direction) const noexcept;
};

}  // namespace MyGrid
