#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "gameplay/editor/AxisType.h"
#include "gameplay/editor/TileController.h"
#include "platform/engine/Math.h"

namespace MyGrid {

// The tile-grid builder of an earlier board design, kept as an authoring helper. It builds
// size.x × size.y tiles, links their side neighbours and centres the grid on the origin. Until
// it is a scene component it keeps the tiles itself; the "Grid" object is its tiles' parent,
// whose position gridPosition records.
class GridManager {
 public:
  AxisType axisType = AxisType::XZ;
  glm::ivec2 size{3, 3};
  float distance = 1.25f;       // 0 to 5
  float distanceDepth = 0.75f;  // 0 to 5
  bool changeDistance = false;
  // The tiles, row by row; each owned here so the links between them stay valid.
  std::vector<std::unique_ptr<TileController>> listTile;
  engine::Vec3 gridPosition{0.0f, 0.0f, 0.0f};

  // The editor command "CreateGrid".
  void CreateGrid();
  // Builds the tiles: "Tile [c,r]" at its spaced position. An axis outside AxisType throws
  // std::out_of_range.
  void Create();
  void SetNeighbor();
  // The first tile at the coordinate (equal within a squared distance of 1e-10), or null.
  [[nodiscard]] TileController* GetTile(engine::Vec2 coordinate) const;
  // Re-spaces and re-centres the tiles; nothing happens without tiles.
  void SetDistance(float newDistance);
  // The editor's change callback.
  void OnValueChanged();
  // Centres the grid object on its tiles, then moves it to the origin with them.
  static void SetCenter(engine::Vec3& parentPosition, std::vector<std::unique_ptr<TileController>>& tiles);
  void Reposition() {}

 private:
  [[nodiscard]] engine::Vec3 TilePosition(int column, int row, float spacing) const;
};

}  // namespace MyGrid
