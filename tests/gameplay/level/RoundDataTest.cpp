/*
 * Drives RoundData through both directions of its storage: Save turns the editor grids and member
 * groups into flat lists keyed by chair number, and ShowData draws grids and groups back from
 * those lists. The conversion between chair number and grid cell is tested first, because later
 * expectations follow from it: chair = (rows - 1 - cell row) × columns + cell column. A board of
 * its own size needs its dimensions set and OnDimensionChanged called before its grids are filled,
 * since that call empties them. The last table fixes the columns and rows a build gets for random
 * and hand-made rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/level/ChairNumbering.h"
#include "gameplay/level/RoundData.h"
#include "gameplay/level/RoundLayout.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Managers::Level;

// One chair and its cell on a board of the given size. The chair number counts from the front row
// and the cell's row from the top of the grid, so the two run in opposite directions.
struct NumberingCase {
  int columns;
  int rows;
  int chair;
  GridCell cell;
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type; without it a failing case would be printed as raw bytes.
void PrintTo(const NumberingCase& c, std::ostream* out) {
  *out << c.columns << "x" << c.rows << " chair " << c.chair << " [" << c.cell.column << ", " << c.cell.row << "]";
}

class ChairNumbering : public testing::TestWithParam<NumberingCase> {};

TEST_P(ChairNumbering, ChairAndEditorCellMapBothWays) {
  const NumberingCase& c = GetParam();
  // Worked on chair 17 of the 5 × 7 board: 17 / 5 gives row 3 from the front and 17 % 5 gives
  // column 2, and row 3 from the front is grid row 6 - 3 = 3.
  EXPECT_EQ(ChairToGridCell(c.chair, c.columns, c.rows), c.cell);
  EXPECT_EQ(GridCellToChair(c.cell, c.columns, c.rows), c.chair);
  EXPECT_EQ(ChairRow(c.chair, c.columns), c.rows - 1 - c.cell.row) << "row 0 is the front row, the grid's last";
}

// The first three are the numbering's own examples: chair 0 is cell [0, 6], chair 5 is [0, 5]
// and chair 34 is [4, 0] on the 5 × 7 grid.
const NumberingCase kNumberingCases[] = {
    {5, 7, 0, {0, 6}}, {5, 7, 5, {0, 5}}, {5, 7, 34, {4, 0}}, {5, 7, 2, {2, 6}},  {5, 7, 17, {2, 3}}, {4, 6, 0, {0, 5}},
    {4, 6, 3, {3, 5}}, {4, 6, 4, {0, 4}}, {4, 6, 23, {3, 0}}, {5, 3, 14, {4, 0}}, {6, 5, 7, {1, 3}},
};

INSTANTIATE_TEST_SUITE_P(Table, ChairNumbering, testing::ValuesIn(kNumberingCases));

// Builds an empty board of the given size. The flag and the size must be in place before
// OnDimensionChanged, which sizes the grids from them; with the flag unset the size would be
// ignored and the board would be 5 × 7.
RoundData HandMade(int columns, int rows) {
  RoundData round;
  round.specialDimensions = true;
  round.dimensions = {columns, rows};
  round.OnDimensionChanged();
  return round;
}

// Places the templates along row 0 of the group's list, one per column. An empty string keeps its
// column, so {"a", "", "b"} leaves a gap in the middle that Save has to skip.
MemberGroup Group(int id, std::vector<std::string> templates, int weight = 100) {
  MemberGroup group;
  group.MemberGroupID = id;
  group.spawnChanceWeight = weight;
  for (std::size_t i = 0; i < templates.size(); ++i) group.MemberList.Set(static_cast<int>(i), 0, templates[i]);
  return group;
}

TEST(RoundDataSave, WithoutSpecialDimensionsTheBoardIsFiveBySeven) {
  RoundData round;
  round.dimensions = {3, 2};  // ignored by the hand-made board
  round.OnDimensionChanged();
  EXPECT_EQ(round.StartingPositions.Columns(), 5);
  EXPECT_EQ(round.StartingPositions.Rows(), 7);
  round.Save();
  EXPECT_EQ(round.arrangement.size(), 35u);
  EXPECT_EQ(ColumnCount(round), 5);
}

TEST(RoundDataSave, FrozenAndHoneyMarksUseTheArrangementsNumbers) {
  RoundData round;  // 5 × 7 without special dimensions, stored dimensions (0, 0)
  round.frozenCharacters = true;
  round.FrozenList.Set(2, 6, true);
  round.FrozenList.Set(0, 5, true);
  round.honeyChairs = true;
  round.HoneyChairList.Set(4, 0, true);
  round.Save();
  EXPECT_EQ(round.frozenChairNumbers, (std::vector<int>{2, 5}));
  EXPECT_EQ(round.honeyChairNumbers, std::vector<int>{34});
}

TEST(RoundDataSave, MarksComeOutAscending) {
  RoundData round = HandMade(4, 3);
  round.frozenCharacters = true;
  // The cells are set in the order of chairs 11, 0, 5 and 2, so an ascending result cannot come
  // from the order of setting.
  for (const GridCell cell : {GridCell{3, 0}, GridCell{0, 2}, GridCell{1, 1}, GridCell{2, 2}})
    round.FrozenList.Set(cell.column, cell.row, true);
  round.Save();
  EXPECT_EQ(round.frozenChairNumbers, (std::vector<int>{0, 2, 5, 11}));
}

TEST(RoundDataSave, MarksAreStoredOnlyWhenTheirGridIsInUse) {
  RoundData round = HandMade(3, 2);
  round.FrozenList.Set(0, 1, true);
  round.HoneyChairList.Set(1, 1, true);
  round.Save();
  EXPECT_TRUE(round.frozenChairNumbers.empty());
  EXPECT_TRUE(round.honeyChairNumbers.empty());

  // A fresh grid drops the mark set above, so the mark seen at [1, 0] can come only from stored
  // chair 4: 4 / 3 is row 1 from the front, which is grid row 0, and 4 % 3 is column 1.
  round.FrozenList = EditorGrid<bool>(3, 2);
  round.frozenChairNumbers = {4};
  round.ShowData();
  EXPECT_TRUE(round.FrozenList.Get(1, 0)) << "ShowData draws stored marks whatever the switch";
}

TEST(RoundDataSave, AnEmptyGroupIsStoredWithWeightZero) {
  RoundData round = HandMade(2, 1);
  // Group 3 asks for weight 80 but has no templates, so its entry keeps its place and id with
  // weight 0. Group 4 loses its blank slot: two members remain and "b" moves from column 2 to
  // index 1.
  round.memberGroups = {Group(3, {}, 80), Group(4, {"a", "", "b"}, 60)};
  round.Save();
  ASSERT_EQ(round.StoredMemberGroupData.size(), 2u);
  EXPECT_EQ(round.StoredMemberGroupData[0].memberGroupId, 3);
  EXPECT_EQ(round.StoredMemberGroupData[0].weight, 0);
  EXPECT_TRUE(round.StoredMemberGroupData[0].MyRoundMemberDataList.empty());
  EXPECT_EQ(round.StoredMemberGroupData[1].weight, 60);
  ASSERT_EQ(round.StoredMemberGroupData[1].MyRoundMemberDataList.size(), 2u);
  EXPECT_EQ(round.StoredMemberGroupData[1].MyRoundMemberDataList[1],
            (RoundMemberData{"b", Person::MemberStat::Default, 4}));
}

TEST(RoundDataSave, MembershipGoesToTheFirstGroupHoldingTheName) {
  RoundData round = HandMade(4, 1);
  // Groups are searched in list order: "shared" skips the group with id -1 and takes 7 before 8 is
  // reached. The board has a single row, so a chair's number equals its column.
  round.memberGroups = {Group(-1, {"shared"}), Group(7, {"other", "shared"}), Group(8, {"shared"})};
  round.StartingPositions.Set(0, 0, "shared");
  round.StartingPositions.Set(1, 0, "other");
  round.StartingPositions.Set(2, 0, "stranger");
  round.Save();
  ASSERT_EQ(round.arrangement.size(), 4u);
  EXPECT_EQ(round.arrangement[0].id, 7) << "a group with id -1 is passed over";
  EXPECT_EQ(round.arrangement[1].id, 7);
  EXPECT_EQ(round.arrangement[2], (RoundMemberData{"stranger", Person::MemberStat::Default, -1}));
  EXPECT_EQ(round.arrangement[3], (RoundMemberData{"", Person::MemberStat::Default, -1}));
}

TEST(RoundDataSave, SpecialDimensionsWithoutRowsStoreNoArrangement) {
  RoundData round = HandMade(5, 0);
  round.Save();
  EXPECT_TRUE(round.arrangement.empty());
  EXPECT_EQ(BuiltRowCount(round), 0);
}

struct RoundTripCase {
  int columns;
  int rows;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.columns << "x" << c.rows; }

class RoundDataRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundDataRoundTrip, ShowDataRestoresWhatSaveStored) {
  const auto [columns, rows] = GetParam();
  RoundData round = HandMade(columns, rows);
  round.memberGroups = {Group(0, {"a", "b"}), Group(1, {"c"}, 30)};
  round.frozenCharacters = true;
  round.honeyChairs = true;
  // The fourth look is the empty string, so the larger boards carry empty seats through the round
  // trip too. For column 1, row 2 the index is (3 + 2) % 4 = 1, which is "b".
  const char* const looks[] = {"a", "b", "c", ""};
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      round.StartingPositions.Set(column, row, looks[(column * 3 + row) % 4]);
      round.FrozenList.Set(column, row, (column + row) % 3 == 0);
      // On the 5 × 7 board this marks [1, 1], [1, 5] and [3, 3]; on the 1 × 1 board it marks
      // nothing, so an empty honey list makes the trip as well.
      round.HoneyChairList.Set(column, row, (column * row) % 4 == 1);
    }
  }
  round.Save();
  RoundData shown = round;
  // Empties the copy's grids, and the next line its groups, while the stored lists stay. What is
  // compared below must therefore have been rebuilt by ShowData and cannot be left over from the
  // copy.
  shown.OnDimensionChanged();
  shown.memberGroups.clear();
  shown.ShowData();
  EXPECT_EQ(shown.StartingPositions, round.StartingPositions);
  EXPECT_EQ(shown.FrozenList, round.FrozenList);
  EXPECT_EQ(shown.HoneyChairList, round.HoneyChairList);
  ASSERT_EQ(shown.memberGroups.size(), 2u);
  EXPECT_TRUE(shown.memberGroups[1].hide);
  EXPECT_EQ(shown.memberGroups[1].MemberGroupID, 1);
  EXPECT_EQ(shown.memberGroups[1].spawnChanceWeight, 30);
  EXPECT_EQ(shown.memberGroups[0].MemberList, round.memberGroups[0].MemberList);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundDataRoundTrip,
                         testing::Values(RoundTripCase{5, 7}, RoundTripCase{4, 6}, RoundTripCase{5, 3},
                                         RoundTripCase{1, 1}));

TEST(RoundDataShowData, AGroupOfMoreThanFiveTemplatesShowsItsFirstFive) {
  RoundData round = HandMade(1, 1);
  RoundMemberDataList stored;
  for (const char* name : {"1", "2", "3", "4", "5", "6"})
    stored.MyRoundMemberDataList.push_back({name, Person::MemberStat::Default, 0});
  round.StoredMemberGroupData = {stored};
  // Rebuilds the groups alone. Column 4 is the last of the five slots, so it shows "5" and the
  // sixth template has no slot.
  round.DesignForMemberGroups();
  ASSERT_EQ(round.memberGroups.size(), 1u);
  EXPECT_EQ(round.memberGroups[0].MemberList.Get(4, 0), "5");
}

TEST(RoundDataShowData, StoredNumbersOutsideTheGridAreDropped) {
  RoundData round = HandMade(3, 2);
  // A 3 × 2 board has chairs 0 to 5, so of these numbers only 5 has a cell: row 1 from the front,
  // column 2, which is [2, 0]. The nine arrangement entries likewise run three past the last
  // chair.
  round.frozenChairNumbers = {-1, 6, 100, 5};
  round.arrangement.assign(9, RoundMemberData{"a", Person::MemberStat::Default, 0});
  round.ShowData();
  EXPECT_TRUE(round.FrozenList.Get(2, 0));
  EXPECT_EQ(round.StartingPositions.Get(0, 0), "a");
}

TEST(RoundDataEditor, OnDimensionChangedClearsAllThreeGrids) {
  RoundData round = HandMade(3, 3);
  round.StartingPositions.Set(1, 1, "a");
  round.FrozenList.Set(1, 1, true);
  round.HoneyChairList.Set(1, 1, true);
  round.dimensions = {4, 2};
  round.OnDimensionChanged();
  // Comparing with newly made grids checks the new size and the absence of old marks in one step.
  EXPECT_EQ(round.StartingPositions, EditorGrid<std::string>(4, 2));
  EXPECT_EQ(round.FrozenList, EditorGrid<bool>(4, 2));
  EXPECT_EQ(round.HoneyChairList, EditorGrid<bool>(4, 2));
}

TEST(RoundDataEditor, GetLightRotationCopiesTheLightOrKeepsTheOldValue) {
  RoundData round;
  {
    testing_support::LogCapture log;
    round.GetLightRotation(std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Directional Light isimli obje bulunamadı"));
  }
  // The initial y stays -30: the [0, 360) form applies to angles read from a light, as -40
  // becoming 320 below, and not to the value already there.
  EXPECT_EQ(round.lightRotation, engine::Vec3(50.0f, -30.0f, 0.0f));
  round.GetLightRotation(engine::QuatFromEuler({30.0f, -40.0f, 0.0f}));
  EXPECT_NEAR(round.lightRotation.x, 30.0f, 1e-3f);
  EXPECT_NEAR(round.lightRotation.y, 320.0f, 1e-3f) << "angles are kept in [0, 360)";
  EXPECT_NEAR(round.lightRotation.z, 0.0f, 1e-3f);
}

struct LayoutCase {
  const char* name;
  bool special;
  bool random;
  glm::ivec2 dimensions;
  int columns;
  int rows;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class RoundLayoutRules : public testing::TestWithParam<LayoutCase> {};

TEST_P(RoundLayoutRules, ColumnsAndRowsOfTheBuild) {
  const LayoutCase& c = GetParam();
  RoundData round;
  round.specialDimensions = c.special;
  round.randomizeStartingPositions = c.random;
  round.dimensions = c.dimensions;
  round.OnDimensionChanged();
  round.Save();
  EXPECT_EQ(ColumnCount(round), c.columns);
  EXPECT_EQ(BuiltRowCount(round), c.rows);
  if (c.random) {
    EXPECT_EQ(EditorGridSize(round), (GridSize{c.columns, c.rows})) << "a random round's grids match its rows";
  }
}

// A random round seats dimensions.x × dimensions.y members and rounds its rows up: 7 × 1 seats in
// five columns need 2 rows. Without special dimensions the column count stays five, whatever is
// stored.
const LayoutCase kLayoutCases[] = {
    {"Random5x6", false, true, {5, 6}, 5, 6},          {"Random7x1InFiveColumns", false, true, {7, 1}, 5, 2},
    {"RandomWithoutSeats", false, true, {0, 4}, 5, 0}, {"RandomSpecial6x5", true, true, {6, 5}, 6, 5},
    {"HandMadeDefault", false, false, {0, 0}, 5, 7},   {"HandMadeSpecial4x6", true, false, {4, 6}, 4, 6},
};

INSTANTIATE_TEST_SUITE_P(Table, RoundLayoutRules, testing::ValuesIn(kLayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

}  // namespace
