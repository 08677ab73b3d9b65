/*
 * Replays edits of a level grid and checks the couples that are tracked from them, then the flat
 * arrangement that is saved. Each edit changes SquareCelledMatrix and then calls OnValueChange,
 * which compares the grid with the copy kept from before. The grid's size has to be reported once
 * first, because the first change after a resize only records the size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/editor/SubLevelData.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Level::SubLevelData;
using Person::MyCouple;

// A legacy asset being edited: each Place is one change in the editor's grid.
class SubLevelEditing : public testing::Test {
 protected:
  void SetUp() override {
    asset.dimensions = {3, 2};
    asset.CreateLevel();
    asset.OnListChanged();  // the editor reports the new grid's size first
  }

  // The matrix has to change before OnValueChange is called, and by one cell at a time, so that
  // the asset can tell which placement is new.
  void Place(int column, int row, const std::string& memberTemplate) {
    asset.SquareCelledMatrix.Set(column, row, memberTemplate);
    asset.OnValueChange();
  }

  SubLevelData asset;
};

TEST_F(SubLevelEditing, PlacementsOpenAndCompleteCouplesInTurn) {
  Place(0, 0, "red_a");
  Place(2, 1, "red_b");
  Place(1, 0, "blue_a");
  // red_a opens couple 0 and red_b completes it, so blue_a has to open couple 1, whose second name
  // stays empty for now.
  EXPECT_EQ(asset.CouplesForTracking, (std::vector<MyCouple>{{0, "red_a", "red_b"}, {1, "blue_a", ""}}));
  Place(1, 1, "blue_b");
  EXPECT_EQ(asset.CouplesForTracking.back(), (MyCouple{1, "blue_a", "blue_b"}));
}

TEST_F(SubLevelEditing, ATemplatePlacedTwiceIsItsOwnPartner) {
  Place(0, 0, "twin");
  Place(2, 0, "twin");
  // The second placement completes the couple although the names are equal; it is not dropped as a
  // duplicate.
  EXPECT_EQ(asset.CouplesForTracking, (std::vector<MyCouple>{{0, "twin", "twin"}}));
}

TEST_F(SubLevelEditing, ReplacingAPlacedMemberRenamesItInItsCouple) {
  Place(0, 0, "red_a");
  Place(0, 1, "red_b");
  testing_support::LogCapture log;
  // This cell already holds red_b, so the change is a replacement: the name is swapped inside
  // couple 0 and no new couple is opened.
  Place(0, 1, "green");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "changing person"));
  EXPECT_EQ(asset.CouplesForTracking, (std::vector<MyCouple>{{0, "red_a", "green"}}));
}

TEST_F(SubLevelEditing, ChangePersonWithoutACoupleChangesNothing) {
  Place(0, 0, "red_a");
  testing_support::LogCapture log;
  asset.ChangePerson("nobody", "someone");
  EXPECT_EQ(asset.CouplesForTracking, (std::vector<MyCouple>{{0, "red_a", ""}}));
}

TEST_F(SubLevelEditing, SaveFlattensInChairOrderAndShowDataRestores) {
  Place(0, 0, "back_left");
  Place(2, 1, "front_right");
  Place(0, 1, "front_left");
  asset.Save();
  EXPECT_EQ(asset.RowCount(), 3) << "the first dimension is the column count";
  EXPECT_EQ(asset.ColumnCount(), 2);
  // The front row, row 1, is written first, so cell (c, r) goes to index 3(1 - r) + c: (0,1) to 0,
  // (2,1) to 2 and (0,0) to 3.
  EXPECT_EQ(asset.arrangement, (std::vector<std::string>{"front_left", "", "front_right", "back_left", "", ""}));
  const auto saved = asset.SquareCelledMatrix;
  // The grid is emptied so that ShowData has to rebuild it from the arrangement alone.
  asset.SquareCelledMatrix = {};
  asset.ShowData();
  EXPECT_EQ(asset.SquareCelledMatrix, saved);
  EXPECT_EQ(asset.SquareCellMatrixCopy, saved);
}

TEST_F(SubLevelEditing, ShowDataDropsEntriesBeyondTheGrid) {
  asset.arrangement.assign(10, "x");
  asset.ShowData();
  EXPECT_EQ(asset.SquareCelledMatrix.Get(2, 0), "x");
  // Only six of the ten entries fit into the 3 by 2 grid, and the other four are ignored.
  EXPECT_EQ(asset.TryToFindAnotherSameObject("x"), 6);
}

TEST(SubLevelData, AResizeIsRecordedWithoutTrackingAnyone) {
  SubLevelData asset;
  asset.dimensions = {2, 2};
  asset.CreateLevel();
  asset.SquareCelledMatrix = Managers::Level::EditorGrid<std::string>(3, 2);
  asset.SquareCelledMatrix.Set(0, 0, "red");
  asset.OnValueChange();
  EXPECT_TRUE(asset.CouplesForTracking.empty()) << "the first change after a resize only records the size";
  // CopyArray makes the present grid the state to compare with, so the next change differs from it
  // in a single cell.
  asset.CopyArray();
  asset.SquareCelledMatrix.Set(1, 0, "red_b");
  asset.OnValueChange();
  EXPECT_EQ(asset.CouplesForTracking.size(), 1u);
}

}  // namespace
