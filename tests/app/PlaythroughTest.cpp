// Whole games, played headless by a small bot: one seed gives one game, command for command, and
// every level of the sample content can be won from a save placed at it.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentFolder.h"
#include "core/save/DataManager.h"
#include "gameplay/level/content/ContentLoader.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/WallClock.h"
#include "tests/app/LevelBot.h"
#include "tests/app/TestDataFolder.h"

namespace {

constexpr int kFps = 60;

app::GameSettings SettingsFor(const std::string& dataDir, std::uint64_t seed) {
  app::GameSettings settings;
  settings.seed = seed;
  settings.dataDir = dataDir;
  return settings;
}

// A front end booted on a fixed wall clock, so two runs see the same dates.
std::unique_ptr<headless::HeadlessFrontEnd> BootAt(const std::string& dataDir, std::uint64_t seed) {
  auto frontEnd = std::make_unique<headless::HeadlessFrontEnd>(SettingsFor(dataDir, seed), kFps);
  frontEnd->GetGame().World().Wall().Set(engine::WallClock::Make(2026, 12, 30, 12));
  EXPECT_TRUE(frontEnd->Boot());
  return frontEnd;
}

// Writes a save placed at a level (earlier stages finished, later ones locked) into the data
// folder, through a game that is then shut down, as a player who reached the level would have it.
void PlaceSaveAt(const std::string& dataDir, int stageIndex, int levelIndex) {
  auto frontEnd = BootAt(dataDir, 1);
  ASSERT_TRUE(app::RunUntilGameScene(*frontEnd));
  frontEnd->RunFrames(1);
  auto* manager = Managers::Data::DataManager::Instance();
  auto& progress = manager->UserData()->UserLevelData();
  progress.CurrentStage = stageIndex;
  for (int stage = 0; stage < static_cast<int>(progress.StageData.size()); ++stage) {
    auto& entry = progress.StageData[static_cast<std::size_t>(stage)];
    entry.Finished = stage < stageIndex;
    entry.Locked = stage > stageIndex;
    entry.InstantLevelNumber = stage == stageIndex ? levelIndex : 0;
  }
  manager->UpdateDatabase();
  frontEnd->GetGame().Shutdown();
}

// The state line without its sounds and analytics reports: those are the ones since the previous
// state, and the bot read the state between its commands where the replay does not.
std::string WithoutSounds(app::Json state) {
  state.erase("sounds");
  state.erase("analytics");
  return state.dump();
}

TEST(Replay, TheCommandsOfAGameReplayedWithItsSeedEndInTheSameState) {
  constexpr std::uint64_t kSeed = 424242;
  // levelID 8: three rounds, goal objects dropping in, refills drawn from weighted groups.
  constexpr int kStage = 2, kLevel = 0;
  std::vector<std::string> lines;
  std::string recorded;
  {
    testing_support::TestDataFolder data;
    PlaceSaveAt(data.Path(), kStage, kLevel);
    auto frontEnd = BootAt(data.Path(), kSeed);
    testing_support::LevelBot bot(*frontEnd);
    ASSERT_TRUE(bot.Run("boot"));
    ASSERT_TRUE(bot.Run("frames 1"));
    ASSERT_EQ(bot.PlayLevel(), testing_support::BotOutcome::Won) << bot.Error();
    ASSERT_TRUE(bot.Run("frames 30"));
    lines = bot.Lines();
    recorded = WithoutSounds(bot.State());
  }
  ASSERT_GT(lines.size(), 10u);

  // The replay also draws from the look stream between commands, as a new idle animation or a
  // sound variant would: what happens in the game must not move.
  testing_support::TestDataFolder data;
  PlaceSaveAt(data.Path(), kStage, kLevel);
  auto frontEnd = BootAt(data.Path(), kSeed);
  app::ScriptRunner runner(*frontEnd, app::ScriptCommands::Default(), std::cout, std::cerr);
  for (const std::string& line : lines) {
    ASSERT_TRUE(runner.RunLine(line)) << line;
    (void)frontEnd->GetGame().World().LookRandom().Range(0, 100);
  }
  EXPECT_EQ(WithoutSounds(frontEnd->GetGame().State()), recorded);
}

TEST(Replay, AnotherSeedPlaysAnotherGame) {
  const auto firstBoard = [](std::uint64_t seed) {
    testing_support::TestDataFolder data;
    auto frontEnd = BootAt(data.Path(), seed);
    testing_support::LevelBot bot(*frontEnd);
    EXPECT_TRUE(bot.Run("boot"));
    EXPECT_TRUE(bot.Run("frames 1"));
    // The first board is designed; the members that drop in after the first kisses are drawn.
    EXPECT_EQ(bot.PlayLevel(3), testing_support::BotOutcome::TooLong);
    EXPECT_TRUE(bot.Run("frames 120"));
    return bot.State()["board"].dump();
  };
  EXPECT_NE(firstBoard(1), firstBoard(2));
}

// A level of the sample content: its stage, its index in the stage, and its levelID.
struct SampleLevel {
  int stage;
  int level;
  int levelID;
};

void PrintTo(const SampleLevel& level, std::ostream* out) { *out << "levelID " << level.levelID; }

const std::vector<SampleLevel> kSampleLevels = {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {1, 0, 5},
                                                {1, 1, 6}, {1, 2, 7}, {2, 0, 8}, {2, 1, 9}, {2, 2, 10}};

TEST(SampleLevels, TheTableNamesEveryLevelOfTheSampleContent) {
  auto content = Managers::Level::ContentLoader::Load(app::ResolveContentFolder());
  ASSERT_TRUE(content) << content.GetError().message;
  std::vector<int> ids, listed;
  for (const auto& stage : content->stages)
    for (const auto& level : stage.levelData) ids.push_back(level.levelID);
  for (const SampleLevel& level : kSampleLevels) listed.push_back(level.levelID);
  EXPECT_EQ(ids, listed) << "a level was added or moved: list it in kSampleLevels";
}

class Playthrough : public testing::TestWithParam<SampleLevel> {};

// The save is placed at each level and read back by a fresh start.
TEST_P(Playthrough, TheBotWinsTheLevelFromASavePlacedAtIt) {
  const SampleLevel& target = GetParam();
  testing_support::TestDataFolder data;
  PlaceSaveAt(data.Path(), target.stage, target.level);
  auto frontEnd = BootAt(data.Path(), 1000 + static_cast<std::uint64_t>(target.levelID));
  testing_support::LevelBot bot(*frontEnd);
  ASSERT_TRUE(bot.Run("boot"));
  ASSERT_TRUE(bot.Run("frames 1"));
  ASSERT_EQ(bot.State()["save"]["CurrentStage"], target.stage) << "the placed save was read back";
  const testing_support::BotOutcome outcome = bot.PlayLevel();
  EXPECT_EQ(outcome, testing_support::BotOutcome::Won)
      << testing_support::ToString(outcome) << " " << bot.Error() << "\n"
      << bot.State().dump();
  const app::Json state = bot.State();
  const app::Json& stageData = state["save"]["StageData"];
  // The next level, the next stage, or (after the last level of all) the first stage again.
  const bool movedOn =
      state["save"]["CurrentStage"] != target.stage || stageData[target.stage]["InstantLevelNumber"] != target.level;
  EXPECT_TRUE(movedOn) << "the win moved the save on: " << stageData.dump();
}

INSTANTIATE_TEST_SUITE_P(SampleContent, Playthrough, testing::ValuesIn(kSampleLevels),
                         [](const testing::TestParamInfo<SampleLevel>& param) {
                           return "levelID" + std::to_string(param.param.levelID);
                         });

// Many seeds per level, each a different run of draws: the game keeps its rules whatever they
// are. No move is spent below 0; the out-of-moves screen opens only once nothing on the board can
// change the outcome, so no level is won behind it; and no level leaves the bot with a goal it
// can no longer reach (an object owed and never placed would).
class ManySeeds : public testing::TestWithParam<SampleLevel> {};

TEST_P(ManySeeds, NoRunOfDrawsBreaksTheRulesOfPlay) {
  const SampleLevel& target = GetParam();
  for (std::uint64_t run = 1; run <= 6; ++run) {
    const std::uint64_t seed = run * 7919 + static_cast<std::uint64_t>(target.levelID);
    SCOPED_TRACE(testing::Message() << "seed=" << seed);
    testing_support::TestDataFolder data;
    PlaceSaveAt(data.Path(), target.stage, target.level);
    auto frontEnd = BootAt(data.Path(), seed);
    testing_support::LevelBot bot(*frontEnd);
    ASSERT_TRUE(bot.Run("boot"));
    ASSERT_TRUE(bot.Run("frames 1"));
    ASSERT_TRUE(bot.Run("play"));
    int idle = 0;
    for (int couples = 0; couples < 200;) {
      const app::Json state = bot.WaitForInput();
      if (state["level"].is_null()) break;  // won
      ASSERT_GE(state["level"]["moves"].get<int>(), 0) << "a move spent below 0";
      if (state["screens"] == app::Json::array({"EndLevel"})) {
        ASSERT_TRUE(bot.Run("frames 300"));
        const app::Json after = bot.State();
        ASSERT_FALSE(after["level"].is_null()) << "the level was won behind the out-of-moves screen";
        EXPECT_EQ(after["level"]["moves"], 0);
        break;
      }
      if (state["tutorial"]["locked"] == true && !state["tutorial"]["panel"].is_null()) {
        ASSERT_TRUE(bot.TakeLesson(state)) << bot.Error();
        continue;
      }
      const auto couple = bot.FindCouple(state);
      if (!couple) {
        ASSERT_LT(++idle, 10) << "nothing left to tap: " << state["level"]["missions"].dump();
        ASSERT_TRUE(bot.Run("frames 30"));
        continue;
      }
      idle = 0;
      ASSERT_TRUE(bot.Pick(state, couple->first) && bot.Pick(state, couple->second)) << bot.Error();
      ++couples;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SampleContent, ManySeeds, testing::ValuesIn(kSampleLevels),
                         [](const testing::TestParamInfo<SampleLevel>& level) {
                           return "levelID" + std::to_string(level.param.levelID);
                         });

}  // namespace
