/*
 * Checks how the editor's grid creates, places and links its tiles. CreateGrid builds and centres
 * them, and the positions are compared for both planes through a parameter table. After that,
 * spacing changes either directly through SetDistance or through OnValueChanged, which acts only
 * while changeDistance is set. Neighbour lookups run over the links between tiles, so the edges of
 * the grid are tested too.
 */
#include <gtest/gtest.h>

#include "gameplay/editor/GridManager.h"

namespace {

using MyGrid::AxisType;
using MyGrid::Direction;
using MyGrid::GridManager;

// Positions are float products and differences, so each component is compared with a small
// tolerance and not for equality.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct AxisCase {
  AxisType axis;
  engine::Vec3 cornerAfterCentring;  // tile [2,2] of a 3 × 3 grid
};

// GoogleTest finds this overload by name and prints the axis for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.axis; }

class GridAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(GridAxes, TilesAreSpacedOnTheirPlaneAndCentredOnTheOrigin) {
  GridManager grid;
  grid.axisType = GetParam().axis;
  grid.changeDistance = true;
  grid.CreateGrid();
  EXPECT_FALSE(grid.changeDistance);
  ASSERT_EQ(grid.listTile.size(), 9u);
  // The list runs row by row, so tile [c, r] is at index 3r + c: index 5 is [2,1], 4 is the middle
  // and 8 the far corner.
  EXPECT_EQ(grid.listTile[5]->name, "Tile [2,1]");
  ExpectNear(grid.listTile[4]->position, {0, 0, 0});
  // On XZ the corner starts at (2.5, 1.5, 2.5); taking off the middle tile's (1.25, 0.75, 1.25)
  // gives the expected value.
  ExpectNear(grid.listTile[8]->position, GetParam().cornerAfterCentring);
  ExpectNear(grid.gridPosition, {0, 0, 0});
}

// Tile [c, r] sits at (1.25c, 0.75r, 1.25r) on XZ and (1.25c, 1.25r, 0.75r) on XY before the
// grid is centred on tile [1, 1].
INSTANTIATE_TEST_SUITE_P(Table, GridAxes,
                         testing::Values(AxisCase{AxisType::XZ, {1.25f, 0.75f, 1.25f}},
                                         AxisCase{AxisType::XY, {1.25f, 1.25f, 0.75f}}));

TEST(GridManager, AnUnknownAxisIsRefused) {
  GridManager grid;
  grid.axisType = static_cast<AxisType>(7);
  EXPECT_THROW(grid.Create(), std::out_of_range);
}

TEST(GridManager, NeighboursAndDiagonalsFollowTheLinks) {
  GridManager grid;
  grid.size = {3, 2};
  grid.Create();
  const MyGrid::TileController* corner = grid.GetTile({0.0f, 0.0f});
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->GetNeighbour(Direction::Up), grid.GetTile({0.0f, 1.0f}));
  EXPECT_EQ(corner->GetNeighbour(Direction::Right), grid.GetTile({1.0f, 0.0f}));
  EXPECT_EQ(corner->GetNeighbour(Direction::UpRight), grid.GetTile({1.0f, 1.0f}));
  EXPECT_EQ(corner->GetNeighbour(Direction::Left), nullptr);
  // A diagonal is reached in two steps through a vertical neighbour, so it is null as soon as the
  // first step leaves the grid.
  EXPECT_EQ(corner->GetNeighbour(Direction::DownRight), nullptr) << "no lower tile to go through";
  EXPECT_EQ(corner->GetNeighbour(Direction::UpLeft), nullptr);
  // A position has to match a tile exactly; it is not rounded to the nearest one.
  EXPECT_EQ(grid.GetTile({0.5f, 0.0f}), nullptr);
}

TEST(GridManager, SetDistanceRespacesOnlyExistingTiles) {
  GridManager grid;
  // With no tiles yet, the call must neither fail nor create any.
  grid.SetDistance(2.0f);
  EXPECT_TRUE(grid.listTile.empty());
  grid.Create();
  grid.SetDistance(2.0f);
  // The distance applies to the two axes of the plane. The 0.75 step along the third axis stays as
  // it was.
  ExpectNear(grid.listTile[8]->position, {2.0f, 0.75f, 2.0f});
  grid.distance = 3.0f;
  grid.OnValueChanged();
  // Without changeDistance an edit re-spaces nothing.
  ExpectNear(grid.listTile[8]->position, {2.0f, 0.75f, 2.0f});
  grid.changeDistance = true;
  grid.OnValueChanged();
  ExpectNear(grid.listTile[8]->position, {3.0f, 0.75f, 3.0f});
}

}  // namespace
