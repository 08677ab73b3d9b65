/*
 * Builds a grid of tiles, links them to their side neighbours and centres the whole on the origin.
 * Create keeps a fixed order: tiles first, then the links, which are found by coordinate and so
 * need the full list, then the centring, which rewrites the positions. Re-spacing works from the
 * stored coordinates, so tiles and links survive it.
 */
#include "gameplay/editor/GridManager.h"

#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "gameplay/editor/SetCenterPosition.h"

namespace MyGrid {

// The row moves a tile along two axes, by spacing within the plane and by distanceDepth across it,
// so rows rise like steps. With XZ, spacing 1.25 and depth 0.75, column 2 of row 1 lands at (2.5,
// 0.75, 1.25).
engine::Vec3 GridManager::TilePosition(int column, int row, float spacing) const {
  const auto c = static_cast<float>(column);
  const auto r = static_cast<float>(row);
  switch (axisType) {
    case AxisType::XZ:
      return {spacing * c, distanceDepth * r, spacing * r};
    case AxisType::XY:
      return {spacing * c, spacing * r, distanceDepth * r};
  }
  throw std::out_of_range("axisType");
}

void GridManager::CreateGrid() { Create(); }

void GridManager::Create() {
  changeDistance = false;
  // Destroys the tiles of an earlier build, so a pointer taken from GetTile before this call must
  // not be used after it.
  listTile.clear();
  gridPosition = {0.0f, 0.0f, 0.0f};
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      auto tile = std::make_unique<TileController>();
      tile->position = TilePosition(column, row, distance);
      tile->name = "Tile [" + std::to_string(column) + "," + std::to_string(row) + "]";
      tile->coordinate = {static_cast<float>(column), static_cast<float>(row)};
      listTile.push_back(std::move(tile));
    }
  }
  SetNeighbor();
  SetCenter(gridPosition, listTile);
}

// Up is the next higher row. In a 3 by 3 grid tile (1,2) has no tile at row 3, so its up link
// becomes null.
void GridManager::SetNeighbor() {
  for (const auto& tile : listTile) {
    const engine::Vec2 at = tile->coordinate;
    tile->up = GetTile({at.x, at.y + 1.0f});
    tile->down = GetTile({at.x, at.y - 1.0f});
    tile->right = GetTile({at.x + 1.0f, at.y});
    tile->left = GetTile({at.x - 1.0f, at.y});
  }
}

TileController* GridManager::GetTile(engine::Vec2 coordinate) const {
  for (const auto& tile : listTile) {
    const engine::Vec2 offset = tile->coordinate - coordinate;
    if (glm::dot(offset, offset) < 1e-10f) return tile.get();
  }
  return nullptr;
}

// The spacing applies to this pass and is not stored in distance, so a later Create spaces by
// distance again.
void GridManager::SetDistance(float newDistance) {
  if (listTile.empty()) return;
  for (const auto& tile : listTile)
    tile->position =
        TilePosition(static_cast<int>(tile->coordinate.x), static_cast<int>(tile->coordinate.y), newDistance);
  SetCenter(gridPosition, listTile);
}

void GridManager::OnValueChanged() {
  if (changeDistance) SetDistance(distance);
}

// For 3 by 3 tiles on XZ with the default distances the mean is (1.25, 0.75, 1.25), so the first
// tile moves from the origin to (-1.25, -0.75, -1.25).
void GridManager::SetCenter(engine::Vec3& parentPosition, std::vector<std::unique_ptr<TileController>>& tiles) {
  std::vector<engine::Vec3> locals;
  locals.reserve(tiles.size());
  for (const auto& tile : tiles) locals.push_back(tile->position);
  SetCenterPosition::SetCenter(parentPosition, locals);
  // Moving the centred parent to the origin carries the tiles along, so they stay where the
  // centring put them relative to it.
  parentPosition = {0.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->position = locals[i];
}

}  // namespace MyGrid
