/*
 * Turns a direction into a linked tile, taking a diagonal in two steps, first vertical and then
 * sideways.
 */
#include "gameplay/editor/TileController.h"

namespace MyGrid {

TileController* TileController::GetNeighbour(Direction direction) const noexcept {
  switch (direction) {
    case Direction::Up:
      return up;
    case Direction::Down:
      return down;
    case Direction::Right:
      return right;
    case Direction::Left:
      return left;
    case Direction::UpRight:
      // From tile (0,0) this goes over (0,1) to (1,1); in the top row up is null and ends the
      // walk.
      return up ? up->right : nullptr;
    case Direction::UpLeft:
      return up ? up->left : nullptr;
    case Direction::DownRight:
      return down ? down->right : nullptr;
    case Direction::DownLeft:
      return down ? down->left : nullptr;
  }
  return nullptr;
}

}  // namespace MyGrid
