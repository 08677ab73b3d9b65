// Combo scoring: the stack, its timer and the kisses each match adds.
#include "gameplay/level/ComboMaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/level/LevelManager.h"
#include "screens/CanvasManager.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::Level::ComboMaker;
using Managers::Level::LevelManager;
using Indication = Managers::Canvases::InGameCanvasController::ComboIndication;

// Scores matches by raising ComboMaker's static hooks directly, without playing a board. A match
// raises the stack by one and adds the removed members times the stack to the level's kisses; a
// mismatch or a run-out timer sets it back to 0. Tests advance the timer with RunFrames, 64 frames
// to a second, and read the results from the stack, the kiss count, the canvas's list of
// indications and the sounds. One frame has to run before the first match so that the combo is
// subscribed.
class Combo : public testing_support::BoardTest {
 protected:
  Combo() {
    combo = world.FindFirst<ComboMaker>();
    combo->comboTime = 4;
    RunFrames(1);  // the combo resets and subscribes before its first frame
    (void)Sounds();
  }
  // One matched attempt that removed `removed` members; the kisses it added.
  int Match(int removed) {
    LevelManager* level = LevelManager::Instance();
    // Set before the hook is raised, because the combo reads the number of removed members while
    // it handles the match. The kisses are returned as a difference, as the level's total keeps
    // growing.
    level->SetMatchedCharacterCount(removed);
    const int before = level->KissCountOnLevel;
    ComboMaker::OnMatch.Raise();
    return level->KissCountOnLevel - before;
  }
  static void Mismatch() { ComboMaker::OnUnmatch.Raise(); }
  [[nodiscard]] static const std::vector<Indication>& Indications() {
    return Managers::Canvases::CanvasManager::InGame()->ComboIndications();
  }

  ComboMaker* combo = nullptr;
};

struct Step {
  enum Kind { Match, Mismatch, Wait } kind;
  int value;  // members removed, or frames waited
};

struct ScoreCase {
  const char* name;
  int comboTime;
  std::vector<Step> steps;
  std::vector<int> kissesPerMatch;
};

class ComboScore : public Combo, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ComboScore, AddsRemovedTimesStack) {
  const ScoreCase& c = GetParam();
  // Replaces the fixture's 4 seconds before the first match, so the timer started by that match
  // uses the row's time.
  combo->comboTime = c.comboTime;
  std::vector<int> kisses;
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::Match:
        kisses.push_back(Match(step.value));
        break;
      case Step::Mismatch:
        Mismatch();
        break;
      case Step::Wait:
        RunFrames(step.value);
        break;
    }
  }
  EXPECT_EQ(kisses, c.kissesPerMatch);
}

constexpr Step M2{Step::Match, 2};
constexpr Step X{Step::Mismatch, 0};
constexpr Step Second{Step::Wait, 64};

// Two removed at stacks 1 to 5 give 2, 4, 6, 8 and 10, and the sixth match stays at 10 because the
// stack stops at 5. Four removed at stack 2 give 8. The timer's edge is exact: after 256 frames
// the stack is gone and the match scores 2, after 255 it still counts and scores 4.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboScore,
    testing::Values(ScoreCase{"SixMatchesCapAtFive",
                              4,
                              {M2, Second, M2, Second, M2, Second, M2, Second, M2, Second, M2},
                              {2, 4, 6, 8, 10, 10}},
                    ScoreCase{"FourRemovedAtStackTwo", 4, {M2, Second, {Step::Match, 4}}, {2, 8}},
                    ScoreCase{"MismatchDropsTheStack", 4, {M2, Second, X, Second, M2}, {2, 2}},
                    ScoreCase{"TimerRunsOut", 4, {M2, {Step::Wait, 4 * 64}, M2}, {2, 2}},
                    ScoreCase{"MatchJustBeforeTheTimerEnds", 4, {M2, {Step::Wait, 4 * 64 - 1}, M2}, {2, 4}},
                    ScoreCase{"ComboTimeZeroScoresNothing", 0, {M2, M2}, {0, 0}}),
    [](const testing::TestParamInfo<ScoreCase>& param) { return std::string(param.param.name); });

TEST_F(Combo, StackDropsOnTheFirstFrameTheTimeIsUp) {
  combo->comboTime = 1;
  (void)Match(2);
  RunFrames(63);
  EXPECT_EQ(ComboMaker::ComboStack(), 1);
  RunFrames(1);
  EXPECT_EQ(ComboMaker::ComboStack(), 0);
  EXPECT_EQ(Indications().back().indicate, 0) << "the display is hidden";
}

TEST_F(Combo, MatchRestartsTheTimer) {
  combo->comboTime = 1;
  (void)Match(2);
  RunFrames(60);
  (void)Match(2);
  // By now 123 frames have passed since the first match, nearly two seconds, but only 63 since the
  // second, so the stack holds for one more frame.
  RunFrames(63);
  EXPECT_EQ(ComboMaker::ComboStack(), 2);
  RunFrames(1);
  EXPECT_EQ(ComboMaker::ComboStack(), 0);
}

TEST_F(Combo, DisplayFollowsEveryChangeOfTheStack) {
  (void)Match(2);
  (void)Match(2);
  Mismatch();
  (void)Match(2);
  RunFrames(4 * 64);
  // The first entry is the reset in the combo's opening frame. Then come two matches, the
  // mismatch, a match from the start again and the time running out.
  const std::vector<std::pair<int, float>> expected{{0, 4}, {1, 4}, {2, 4}, {0, 4}, {1, 4}, {0, 4}};
  std::vector<std::pair<int, float>> shown;
  for (const Indication& indication : Indications()) shown.emplace_back(indication.indicate, indication.time);
  EXPECT_EQ(shown, expected);
}

TEST_F(Combo, MatchPlaysTheComboSoundAndAMismatchNone) {
  (void)Match(2);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Combo"});
  Mismatch();
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(Combo, DestroyedComboHearsNoMoreHooks) {
  // The hooks are static and outlive the object, so a destroyed combo has to take its handlers off
  // them.
  world.Destroy(combo->GetObject());
  RunFrames(1);
  EXPECT_TRUE(ComboMaker::OnMatch.Empty());
  EXPECT_TRUE(ComboMaker::OnUnmatch.Empty());
  EXPECT_EQ(Match(2), 0);
}

}  // namespace
