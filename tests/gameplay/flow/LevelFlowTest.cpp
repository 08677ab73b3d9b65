// A level's moves and gold from the remote configuration, what a won level grants and reports,
// and the animation speed multiplier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "gameplay/level/RoundController.h"
#include "platform/storage/DataFolder.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteManager.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Level::LevelManager;
using Managers::Mission::MissionType;

// Base for the level tests. It fills in the level's own moves and gold, starts it on a tiny board
// and, where a win is wanted, ends the round as won without playing; the tests then look at
// counters, sent events, warnings or the save.
class LevelFlow : public testing_support::PlayTest {
 protected:
  Managers::Level::RoundData OneRound() {
    auto round = testing_support::Board(2, {"fan_crimson", "fan_sky", "fan_sky", "fan_crimson"});
    // Two couples cannot make fifty kisses, so the win comes from the EndRound call and not from
    // play.
    round.missions = {Goal(MissionType::Kiss, 50)};
    return round;
  }
  // Starts level `levelID` and wins it at once.
  void WinLevel(int levelID) {
    level.levelID = levelID;
    level.moveCount = 20;
    level.goldAward = 100;
    level.rounds = {OneRound()};
    Manager().StartLevel(level);
    // The round is ended only after the opening locks are gone.
    RunUntilUnlocked();
    Managers::Level::RoundController::Instance()->EndRound(true, false);
    // Steps frame by frame until the level is left, for at most 600 frames, or about 9.4 s, so a
    // level that never ends fails the check below instead of hanging.
    for (int frame = 0; frame < 600 && Manager().InLevel(); ++frame) RunFrames(1);
    ASSERT_FALSE(Manager().InLevel());
  }
};

struct RemoteCase {
  const char* name;
  int remoteMoves;
  int remoteGold;
  int moves;  // the level starts with these
  int gold;
};

// GoogleTest picks this overload up by name and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const RemoteCase& c, std::ostream* out) { *out << c.name; }

class RemoteLevelConfig : public LevelFlow, public testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteLevelConfig, ReplacesTheLevelsMovesAndGoldOnlyWithPositiveValues) {
  const RemoteCase& c = GetParam();
  // Set before StartLevel, since the values are checked straight after it. The entry reads level
  // ID, moves, gold and must carry the ID of the level being started.
  Managers::RemoteManager::Instance()->SetLevelConfigs(
      std::vector<Managers::RemoteManager::LevelConfig>{{42, c.remoteMoves, c.remoteGold}});
  level.levelID = 42;
  level.moveCount = 20;
  level.goldAward = 100;
  level.rounds = {OneRound()};
  Manager().StartLevel(level);
  EXPECT_EQ(Manager().MoveCounter(), c.moves);
  EXPECT_EQ(Manager().GoldAwardOnLevel, c.gold);
}

// Zero and negative numbers both mean no override; 1 is the smallest value that counts.
INSTANTIATE_TEST_SUITE_P(Table, RemoteLevelConfig,
                         testing::Values(RemoteCase{"ZeroLeavesTheLevelsOwn", 0, 0, 20, 100},
                                         RemoteCase{"PositiveReplaces", 12, 30, 12, 30},
                                         RemoteCase{"NegativeLeavesTheLevelsOwn", -3, -1, 20, 100},
                                         RemoteCase{"OneIsEnough", 1, 1, 1, 1}),
                         [](const testing::TestParamInfo<RemoteCase>& param) { return std::string(param.param.name); });

// The entry belongs to level 7, so level 42 must keep its own 20 and 100 even though both remote
// values are positive.
TEST_F(LevelFlow, AnotherLevelsRemoteValuesChangeNothing) {
  Managers::RemoteManager::Instance()->SetLevelConfigs(std::vector<Managers::RemoteManager::LevelConfig>{{7, 3, 3}});
  level.levelID = 42;
  level.moveCount = 20;
  level.goldAward = 100;
  level.rounds = {OneRound()};
  Manager().StartLevel(level);
  EXPECT_EQ(Manager().MoveCounter(), 20);
  EXPECT_EQ(Manager().GoldAwardOnLevel, 100);
}

struct TutorialStepCase {
  int levelID;
  std::vector<std::string> steps;  // the tutorial-step events its win sends
};

class TutorialStep : public LevelFlow, public testing::WithParamInterface<TutorialStepCase> {};

// The number sent is the level's ID plus one: level 3 sends step 4 and level 6 sends step 7.
// Levels 2 and 7 stand just outside the range and send none.
TEST_P(TutorialStep, IsSentForTheWinsOfLevelsThreeToSix) {
  WinLevel(GetParam().levelID);
  std::vector<std::string> steps;
  // Other events sent by the same win are filtered out, so adding one does not disturb this test.
  for (const std::string& line : Analytics::AnalyticsManager::Instance()->Sent())
    if (line.starts_with("tutorial_step")) steps.push_back(line);
  EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Table, TutorialStep,
                         testing::Values(TutorialStepCase{2, {}}, TutorialStepCase{3, {"tutorial_step 4"}},
                                         TutorialStepCase{6, {"tutorial_step 7"}}, TutorialStepCase{7, {}}),
                         [](const testing::TestParamInfo<TutorialStepCase>& param) {
                           return "Level" + std::to_string(param.param.levelID);
                         });

// Without a save record each grant says what it could not grant, in the order it was tried.
TEST_F(LevelFlow, AWonLevelGrantsItsGiftBeforeItsGold) {
  // Two shuffles as a gift on top of the level's gold. No DataManager is created here, so both
  // grants fail and their warnings reveal the order.
  level.gifting = true;
  level.gift = {Managers::Level::ItemType::Shuffle, false, 2};
  testing_support::LogCapture log;
  WinLevel(42);
  std::vector<std::string> warnings;
  for (const std::string& line : log.Messages(engine::LogLevel::Warning))
    if (line.find(" gift") != std::string::npos) warnings.push_back(line);
  // Must stop the test on a wrong count, as both entries are indexed next.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Shuffle gift"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("Gold gift"), std::string::npos) << warnings[1];
}

TEST_F(LevelFlow, AWonLevelWithAGiftGrantsBothToTheSave) {
  testing_support::TempFolder folder;
  storage::SetPersistentDataPath(folder.Path());
  // The save has to exist before the win; without it the grants would end as warnings, as in the
  // test above.
  world.Batch([&] { world.CreateObject("DataManager").AddComponent<Managers::Data::DataManager>(); });
  level.gifting = true;
  level.gift = {Managers::Level::ItemType::Shuffle, false, 2};
  WinLevel(42);
  const auto& save = *Managers::Data::DataManager::Instance()->UserData();
  // A new save starts empty, so the totals are exactly the level's 100 gold and the two gifted
  // shuffles.
  EXPECT_EQ(save.GoldAmount(), 100);
  EXPECT_EQ(save.UserPowerUpData().shuffleCount, 2);
  // Resets the global path while the folder still exists; the folder is removed when the test body
  // ends.
  storage::SetPersistentDataPath("");
}

// ---- the animation speed multiplier --------------------------------------------------------

TEST_F(LevelFlow, TwoIncreasesHalfASecondApartClampAtFiveAndResetOneSecondAfterTheLast) {
  // From 1 the first increase gives 1 + 3 = 4; the second would give 7 and is held at 5.
  Manager().animatorMultiplierStep = 3;
  Manager().IncreaseAnimationSpeed();
  EXPECT_EQ(Manager().AnimatorSpeedMultiplier(), 4);
  RunFrames(32);  // half a second at 64 frames a second
  Manager().IncreaseAnimationSpeed();
  EXPECT_EQ(Manager().AnimatorSpeedMultiplier(), 5) << "clamped";
  // Now 94 frames after the first increase but 62, or 0.97 s, after the second. A reset still
  // pending from the first would already have fired.
  RunFrames(62);
  EXPECT_EQ(Manager().AnimatorSpeedMultiplier(), 5) << "the first increase's reset was replaced";
  // 66 frames, or 1.03 s, after the second increase.
  RunFrames(4);
  EXPECT_EQ(Manager().AnimatorSpeedMultiplier(), 1) << "one second after the second increase";
}

// The setter clamps at both ends, so the stored value stays from 1 to 5: 0.5 becomes 1 and 9
// becomes 5.
TEST_F(LevelFlow, AMultiplierBelowOneIsStoredAsOne) {
  Manager().SetAnimatorSpeedMultiplier(0.5f);
  EXPECT_EQ(Manager().AnimatorSpeedMultiplier(), 1);
  Manager().SetAnimatorSpeedMultiplier(9);
  EXPECT_EQ(Manager().AnimatorSpeedMultiplier(), 5);
}

}  // namespace
