// Progress at a level's end: the next level, the next stage, back to the start after the last.
#include <gtest/gtest.h>

#include <limits>

#include "core/save/DataManager.h"
#include "core/save/SaveFile.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/StageData.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::Data::DataManager;
using Managers::Data::UserStageData;

// Checks how GameManager::EndGame moves a player's progress on, one table row at a time. A row
// gives the number of levels in each stage and the save before the level's end; the fixture builds
// matching stages, the test loads the save, ends the game and compares the result with the row. It
// compares the save in memory, the LevelUp and StageUp flags and the save file read back from a
// temporary folder. The fixture has to point storage at that folder before it creates the
// DataManager.
struct ProgressCase {
  const char* name;
  std::vector<int> levelsPerStage;
  int currentStage;
  std::vector<UserStageData> before;
  bool won;
  int stageAfter;
  std::vector<UserStageData> after;
  bool levelUp;
  bool stageUp;
};

// The row is already set when the fixture is constructed, which is why the constructor may call
// GetParam() to size the stages.
class Progression : public testing_support::BoardTest, public testing::WithParamInterface<ProgressCase> {
 protected:
  Progression() {
    storage::SetPersistentDataPath(folder.Path());
    world.Batch([&] {
      auto& data = world.CreateObject("DataManager").AddComponent<DataManager>();
      // Taken from the same list as the stages below, so the save and the GameManager agree on how
      // many stages there are.
      data.stageCount = static_cast<int>(GetParam().levelsPerStage.size());
    });
    for (int levels : GetParam().levelsPerStage) {
      Managers::Level::StageData stage;
      // The levels are default-made: the rows differ in how many levels a stage has, not in what
      // they contain.
      stage.levelData.resize(static_cast<std::size_t>(levels));
      stages.push_back(stage);
    }
    // The GameManager is given the address of the fixture's own vector, so the vector is filled
    // first and must stay in place while the test runs.
    Managers::GameManager::Instance()->stages = &stages;
  }
  ~Progression() override { storage::SetPersistentDataPath(""); }

  testing_support::TempFolder folder;
  std::vector<Managers::Level::StageData> stages;
};

TEST_P(Progression, MovesTheSaveOnAndWritesIt) {
  const ProgressCase& c = GetParam();
  auto& save = *DataManager::Instance()->UserData();
  save.UserLevelData().CurrentStage = c.currentStage;
  save.UserLevelData().StageData = c.before;
  // A won row adds these 7 kisses to the current stage's total, as in 10 + 7 = 17; a lost one adds
  // none.
  Managers::Level::LevelManager::Instance()->KissCountOnLevel = 7;
  auto* game = Managers::GameManager::Instance();
  game->EndGame(c.won);
  EXPECT_EQ(save.UserLevelData().CurrentStage, c.stageAfter);
  EXPECT_EQ(save.UserLevelData().StageData, c.after);
  EXPECT_EQ(game->LevelUp(), c.levelUp);
  EXPECT_EQ(game->StageUp(), c.stageUp);
  // Reads the file afresh instead of asking the DataManager, so a change made only in memory would
  // fail here.
  const auto onFile = Managers::Data::ReadSaveFile(Managers::Data::SaveFilePath(folder.Path()));
  ASSERT_TRUE(onFile.save) << "the save is written, win or lose";
  EXPECT_EQ(onFile.save->UserLevelData().StageData, c.after);
}

// Levels count from 0, so in a stage of two levels, level 1 is the last.
UserStageData Stage(int level, int kisses, bool finished, bool locked) { return {level, kisses, finished, locked}; }

// Finishing a stage leaves its level where it was, marks it finished and unlocks the next one:
// stage 0 goes from level 1 of two to finished, and stage 1 opens. After the last stage, both
// stages return to level 0 unfinished and stage 0 is current again, but the kisses stay, so 3
// becomes 10. Near the limit, max - 3 plus 7 would overflow and is held at max. LevelUp and
// StageUp are not both true in a row, and a loss sets neither.
INSTANTIATE_TEST_SUITE_P(
    Table, Progression,
    testing::Values(ProgressCase{"NextLevelOfTheStage",
                                 {5, 3},
                                 0,
                                 {Stage(1, 10, false, false), Stage(0, 0, false, true)},
                                 true,
                                 0,
                                 {Stage(2, 17, false, false), Stage(0, 0, false, true)},
                                 true,
                                 false},
                    ProgressCase{"LastLevelOpensTheNextStage",
                                 {2, 3, 1},
                                 0,
                                 {Stage(1, 0, false, false), Stage(0, 0, false, true), Stage(0, 0, false, true)},
                                 true,
                                 1,
                                 {Stage(1, 7, true, false), Stage(0, 0, false, false), Stage(0, 0, false, true)},
                                 false,
                                 true},
                    ProgressCase{"LastLevelOfTheLastStageStartsOver",
                                 {1, 2},
                                 1,
                                 {Stage(0, 5, true, false), Stage(1, 3, false, false)},
                                 true,
                                 0,
                                 {Stage(0, 5, false, false), Stage(0, 10, false, false)},
                                 false,
                                 true},
                    // A total loaded near the limit stops there, as gold and stocks do.
                    ProgressCase{"KissesNearTheLimitStopThere",
                                 {5},
                                 0,
                                 {Stage(1, std::numeric_limits<int>::max() - 3, false, false)},
                                 true,
                                 0,
                                 {Stage(2, std::numeric_limits<int>::max(), false, false)},
                                 true,
                                 false},
                    ProgressCase{"LostLevelChangesNothing",
                                 {5},
                                 0,
                                 {Stage(3, 9, false, false)},
                                 false,
                                 0,
                                 {Stage(3, 9, false, false)},
                                 false,
                                 false}),
    [](const testing::TestParamInfo<ProgressCase>& param) { return std::string(param.param.name); });

}  // namespace
