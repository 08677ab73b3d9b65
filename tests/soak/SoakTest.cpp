// Many levels in one process, played as a player would: wins and losses on every stage, and the
// end-of-level screen's buttons pressed (continue, more moves for gold, give up). The save is
// placed at each level of the content in turn before PLAY, as a later game's save would be, so
// the run reaches every stage whether or not the player wins its way there. Every level must
// take input (no lock held from before it) and end with its end-of-level screen. Back on the
// stage screen after each level, the heap, the objects, the routines and the input locks must
// stay where they were after the first levels; and from level 1,000 on, once every cache, pool
// and log has met every level of the content many times, the heap must stay flat.
//
// CTest plays a short run; a long one: VELMORA_SOAK_LEVELS=10000 ./build/tests/soak_tests
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundData.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Log.h"
#include "tests/app/LevelBot.h"
#include "tests/app/TestDataFolder.h"
#include "tools/player/CouplePlayer.h"

namespace {

constexpr int kFps = 60;
constexpr int kWarmUpLevels = 6;  // pools and caches reach their size in the first levels
// From this level on, a long run's heap may not grow by more than a little.
constexpr int kSettledLevels = 1000;
constexpr std::size_t kSettledHeapGrowth = 64 * 1024;

int LevelsToPlay() {
  const char* asked = std::getenv("VELMORA_SOAK_LEVELS");
  const int levels = asked ? std::atoi(asked) : 0;
  return levels > 0 ? levels : 24;
}

struct Footprint {
  std::size_t heapBytes = 0;
  std::size_t objects = 0;
  std::size_t routines = 0;
};

Footprint Measure(app::Game& game) {
  return {mallinfo2().uordblks, game.World().ObjectCount(), game.World().Routines().RunningCount()};
}

std::string Describe(const Footprint& footprint) {
  return std::to_string(footprint.heapBytes / 1024) + " KiB heap, " + std::to_string(footprint.objects) + " objects, " +
         std::to_string(footprint.routines) + " routines";
}

// Puts the save at the `turn`-th level of the content, counting through every stage's levels.
std::pair<int, int> PlaceSaveAt(app::Game& game, int turn) {
  std::vector<std::pair<int, int>> levels;
  const auto& stages = game.Content().stages;
  for (std::size_t s = 0; s < stages.size(); ++s)
    for (std::size_t l = 0; l < stages[s].levelData.size(); ++l)
      levels.emplace_back(static_cast<int>(s), static_cast<int>(l));
  const auto [stage, level] = levels.at(static_cast<std::size_t>(turn) % levels.size());
  auto& progress = Managers::Data::DataManager::Instance()->UserData()->UserLevelData();
  progress.CurrentStage = stage;
  auto& record = progress.StageData.at(static_cast<std::size_t>(stage));
  record.InstantLevelNumber = level;
  record.Locked = false;
  return {stage, level};
}

// A level lost on purpose takes only mismatched taps: one with a lesson or a level event asks
// for more than taps before it takes any.
bool CanBeLostByTapping(const Managers::Level::LevelData& level) {
  if (level.eventData) return false;
  for (const auto& round : level.rounds)
    if (round.tutorialType != Managers::Level::Tutorial::TutorialType::None) return false;
  return true;
}

TEST(Soak, ManyLevelsLeaveNothingBehind) {
  testing_support::TestDataFolder data;
  // Warnings of play are expected and dropped (kept, they would be the heap's growth); errors
  // are counted and the first few kept.
  int errors = 0;
  std::vector<std::string> firstErrors;
  engine::Log::SetSink([&](engine::LogLevel logLevel, std::string_view message) {
    if (logLevel != engine::LogLevel::Error) return;
    if (++errors <= 5) firstErrors.emplace_back(message);
  });
  app::GameSettings settings;
  settings.seed = 5;
  settings.dataDir = data.Path();
  headless::HeadlessFrontEnd frontEnd(std::move(settings), kFps);
  ASSERT_TRUE(frontEnd.Boot());
  player::CouplePlayer player(frontEnd);
  app::Game& game = frontEnd.GetGame();
  frontEnd.RunFrames(2);

  const int levels = LevelsToPlay();
  Footprint baseline;
  Footprint settled;
  Footprint peak;
  int wins = 0, losses = 0;
  std::set<int> stagesPlayed;
  for (int level = 0; level < levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(player.WaitForStageScreen(60 * kFps)) << "the stage screen did not come back";
    const auto [stage, stageLevel] = PlaceSaveAt(game, level);
    SCOPED_TRACE("stage " + std::to_string(stage) + " level " + std::to_string(stageLevel));
    // Out of lives, the player waits for them to come back, as the lives counter promises.
    for (int wait = 0; wait < 10 && !Managers::Data::MyHeartManager::Instance()->HasHeart(); ++wait) {
      game.World().Wall().Advance(30 * 60);
      frontEnd.RunFrames(kFps);
    }
    const auto& levelData =
        game.Content().stages[static_cast<std::size_t>(stage)].levelData[static_cast<std::size_t>(stageLevel)];
    stagesPlayed.insert(stage);

    player::LevelOutcome outcome;
    if (level % 3 == 2 && CanBeLostByTapping(levelData)) {
      ASSERT_TRUE(player.PressPlay()) << "PLAY started no level";
      outcome = player.PlayLevel(true, 20 * 60 * kFps);
      // A level that never takes a tap has a lock held from before it.
      EXPECT_GT(outcome.taps, 0) << "the level never took input: " << game.State()["level"].dump();
    } else {
      // The level bot plays to win: it takes the lessons and lifts the bags. A fresh one each
      // level, so the lines it keeps do not count as the game's memory.
      testing_support::LevelBot bot(frontEnd);
      const testing_support::BotOutcome played = bot.PlayLevel();
      ASSERT_TRUE(played == testing_support::BotOutcome::Won || played == testing_support::BotOutcome::OutOfMoves)
          << testing_support::ToString(played) << " " << bot.Error() << " " << game.State()["level"].dump();
      outcome.end = played == testing_support::BotOutcome::Won ? player::LevelEnd::Won : player::LevelEnd::OutOfMoves;
      if (played == testing_support::BotOutcome::Won) {
        ASSERT_EQ(player.PlayLevel(false, 30 * kFps).end, player::LevelEnd::Won)
            << "the won level shows its end-of-level screen";
      }
    }
    ASSERT_TRUE(outcome.end == player::LevelEnd::Won || outcome.end == player::LevelEnd::OutOfMoves)
        << "the level neither ended nor asked for a choice after " << outcome.frames
        << " frames: " << game.State().dump();
    const auto press = [&](const char* button) {
      const bool pressed = player.PressEndLevelButton(button);
      frontEnd.RunFrames(10);
      return pressed;
    };
    if (outcome.end == player::LevelEnd::Won) {
      ++wins;
      EXPECT_TRUE(press("SuccessUI/Box/Continue"));
    } else {
      ++losses;
      // Every other loss buys five more moves once (when the gold allows) before giving up.
      if (level % 2 == 0 && press("ExtraMoveUI/Box/MovesForGold")) {
        const player::LevelOutcome extra = player.PlayLevel(true, 5 * 60 * kFps);
        if (extra.end == player::LevelEnd::Won) {
          EXPECT_TRUE(press("SuccessUI/Box/Continue"));
        }
      }
      // The offers of a loss, each declined: no more moves, the failure notice, no more lives.
      (void)press("ExtraMoveUI/Box/NoThanks");
      (void)press("FailureUI/Box/Continue");
      (void)press("ExtraHealthUI/Box/GiveUp");
    }
    ASSERT_TRUE(player.WaitForStageScreen(60 * kFps)) << "no way back to the stage screen";
    // An hour away refills the lives, which ends the refill loops each lost life started (as the
    // lives manager's contract has it, one loop per loss, each ending at full lives).
    game.World().Wall().Advance(60 * 60);
    frontEnd.RunFrames(2 * kFps);
    // The stage screen's own show (the kisses of a win streaming to the slider) ends in seconds.
    for (int waited = 0; waited < 30 && game.World().Routines().RunningCount() > 0; ++waited) frontEnd.RunFrames(kFps);

    const auto* levelManager = Managers::Level::LevelManager::Instance();
    ASSERT_TRUE(levelManager);
    EXPECT_FALSE(levelManager->InLevel());
    const Footprint now = Measure(game);
    if (level + 1 == kWarmUpLevels) baseline = now;
    if (level + 1 > kWarmUpLevels) {
      EXPECT_EQ(now.objects, baseline.objects) << "objects piled up: " << Describe(now);
      // A timer or two may be running at the moment of looking (the combo's); a pile grows.
      EXPECT_LE(now.routines, baseline.routines + 2) << "routines piled up: " << Describe(now) << " "
                                                     << testing::PrintToString(game.World().Routines().RunningLabels());
      EXPECT_LE(now.heapBytes, baseline.heapBytes + 512 * 1024) << "the heap grew: " << Describe(now);
    }
    if (level + 1 == kSettledLevels) settled = now;
    if (level + 1 > kSettledLevels) {
      EXPECT_LE(now.heapBytes, settled.heapBytes + kSettledHeapGrowth)
          << "the heap grew from " << Describe(settled) << " after level " << kSettledLevels << " to " << Describe(now)
          << " after level " << level + 1;
    }
    peak.heapBytes = std::max(peak.heapBytes, now.heapBytes);
  }
  EXPECT_EQ(errors, 0) << testing::PrintToString(firstErrors);
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
  const Footprint end = Measure(game);
  std::cout << "soak: " << levels << " levels (" << wins << " won, " << losses << " lost) over " << stagesPlayed.size()
            << " stages; after warm-up " << Describe(baseline);
  if (levels >= kSettledLevels) std::cout << ", after level " << kSettledLevels << " " << Describe(settled);
  std::cout << ", at the end " << Describe(end) << ", peak heap " << peak.heapBytes / 1024 << " KiB\n";
}

}  // namespace
