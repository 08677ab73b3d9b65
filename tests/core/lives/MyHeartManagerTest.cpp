/*
 * Drives the lives manager from a save on file through start-up, spending, buying and the timed
 * refill. A test arranges a save and preferences, Start creates the DataManager and the
 * MyHeartManager and runs one frame, and the checks then compare the count, the period's start,
 * the countdown and the file. Two clocks are in play: the wall clock, which a test sets or
 * advances by hand and which decides how many lives are due, and the frames, which only give the
 * refill loops their turns. A life is due for each ten minutes since the period's start, up to
 * five lives.
 */
#include "core/lives/MyHeartManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/lives/HeartTimeText.h"
#include "core/save/DataManager.h"
#include "platform/engine/World.h"
#include "tests/core/TempPlayerData.h"
#include "tests/core/save/SaveTestHelpers.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Managers::Data;
using namespace std::chrono_literals;
using testing_support::FileStamp;
using testing_support::StampOf;

// Whole seconds, so that this time survives the trip through the save's text and the period starts
// can be compared for equality.
const engine::LocalTime kNow = engine::WallClock::Make(2025, 3, 5, 14, 7, 9);

class LivesTest : public testing_support::SceneTest {
 protected:
  LivesTest() { world.Wall().Set(kNow); }

  // A save on file with these lives and this period text, which the next start loads.
  void Arrange(int hearts, std::optional<std::string> periodText, bool quitting = false) {
    // Version 25 and three stages match the DataManager that Start creates, so the record loads as
    // arranged, with neither an upgrade nor a reconciliation.
    UserSave save =
        testing_support::MakeSave(25, {{0, 0, false, false}, {0, 0, false, true}, {0, 0, false, true}}, 0, hearts);
    save.SetNextHeartTimeInfo(std::move(periodText));
    testing_support::WriteSaveTo(data.SavePath(), save);
    // Without this key the DataManager replaces the save with a default one at start-up, and the
    // lives arranged here would be lost.
    data.Preferences().SetInt("newDataManager", 1);
    // Marks a level left unfinished, which the lives start-up charges one life for.
    if (quitting) data.Preferences().SetInt("quitting", 1);
  }
  // The game scene's two managers; the lives start-up runs in the first frame.
  MyHeartManager& Start() {
    MyHeartManager* made = nullptr;
    world.Batch([&] {
      world.CreateObject("DataManager").AddComponent<DataManager>().stageCount = 3;
      made = &world.CreateObject("MyHeartManager").AddComponent<MyHeartManager>();
    });
    // Taken after the DataManager has loaded and before the first frame, so WrittenSinceLoad sees
    // the writes of the lives start-up but none that loading made.
    loaded = StampOf(data.SavePath());
    RunFrames(1);
    return *made;
  }
  // Counts 64 frames to the second. Frames do not move the wall clock: a test that wants a life to
  // fall due must advance that clock itself, then run frames so that a loop notices.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 64)); }
  // Means something only after Start, which takes the stamp compared here.
  [[nodiscard]] bool WrittenSinceLoad() const { return StampOf(data.SavePath()) != loaded; }
  [[nodiscard]] UserSave OnFile() const { return testing_support::ReadSaveBack(data.SavePath()); }
  [[nodiscard]] static std::string TextAt(engine::LocalTime time) { return FormatHeartTime(time); }

  testing_support::TempPlayerData data;
  FileStamp loaded;
};

// ---- one refill step --------------------------------------------------------------------------

struct StepCase {
  const char* name;
  int hearts;
  TimeSpan startAgo;  // negative: a start in the future
  int heartsAfter;
  // How far the period's start lies behind the clock after the step. This is the part of a period
  // already served, which must not be lost when lives are granted.
  TimeSpan newStartAgo;
  const char* countdown;
  bool saved;
};

class RefillStep : public LivesTest, public testing::WithParamInterface<StepCase> {};

// With two lives and 25 minutes gone, two whole periods give 2 + 2 = 4 lives; the start moves on
// by 20 minutes, so 5 are served and 05:00 remain. A step that grants nothing writes nothing. The
// 50,000 years come to exactly 2,629,746,000 periods, above the 2,147,483,647 a 32-bit int can
// hold, with no remainder, hence a start of 0 minutes ago.
const StepCase kStepCases[] = {
    {"FourLivesTwentyFiveMinutes", 4, 25min, 5, 5min, "05:00", true},
    {"TwoLivesTwentyFiveMinutes", 2, 25min, 4, 5min, "05:00", true},
    {"NotYetAWholePeriod", 3, 9min + 59s, 3, 9min + 59s, "00:01", false},
    {"StartInTheFuture", 3, -5min, 3, -5min, "10:00", false},
    {"EmptyAndLongAway", 0, 100min, 5, 0min, "10:00", true},
    {"AlmostTwoPeriods", 1, 19min + 59s, 2, 9min + 59s, "00:01", true},
    // 50 000 years hold more periods than an int: still a full count, not an overflowed one.
    {"ClockFarAhead", 3, std::chrono::duration_cast<TimeSpan>(std::chrono::years(50'000)), 5, 0min, "10:00", true},
};

TEST_P(RefillStep, GrantsTheWholePeriodsAndCarriesTheRest) {
  const StepCase& c = GetParam();
  const engine::LocalTime start = kNow - c.startAgo;
  if (c.startAgo > std::chrono::years(1000)) {
    // The text cannot hold such a year; the clock moves ahead instead.
    Arrange(c.hearts, TextAt(kNow));
    // The start on file is kNow in this branch, so the gap the step sees is still startAgo.
    world.Wall().Set(kNow + c.startAgo);
  } else {
    Arrange(c.hearts, TextAt(start));
  }
  MyHeartManager& hearts = Start();  // the loop's first step is a refill step
  // Read from the world and not taken as kNow, because the far-ahead case has moved the clock.
  const engine::LocalTime now = world.Wall().Now();

  EXPECT_EQ(hearts.CurrentHeart(), c.heartsAfter);
  EXPECT_EQ(now - hearts.Timer().StartDate(), c.newStartAgo);
  EXPECT_EQ(hearts.GetRestoreHeartTimeString(), c.countdown);
  EXPECT_EQ(hearts.time, c.countdown);
  EXPECT_EQ(WrittenSinceLoad(), c.saved);
  if (c.saved) {
    EXPECT_EQ(OnFile().HeartCount(), c.heartsAfter);
    EXPECT_EQ(OnFile().NextHeartTimeInfo(), TextAt(hearts.Timer().StartDate()));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RefillStep, testing::ValuesIn(kStepCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---- the countdown text -----------------------------------------------------------------------

struct CountdownCase {
  TimeSpan startAgo;
  const char* text;
};

class Countdown : public LivesTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, StaysWithinOnePeriod) {
  Arrange(5, TextAt(kNow));  // full: no step moves the start
  MyHeartManager& hearts = Start();
  // No frame runs after this, so the text has to be worked out from the clock at the call and
  // cannot be left over from the last loop step.
  world.Wall().Set(kNow + GetParam().startAgo);
  EXPECT_EQ(hearts.GetRestoreHeartTimeString(), GetParam().text);
}

// After 2:55.5 there are 7:04.5 left, shown as 07:04: the fraction is cut, not rounded. A period
// that has run out stays at 00:00 and a start in the future stays at 10:00, so the text never
// shows a negative time or more than one period.
INSTANTIATE_TEST_SUITE_P(Table, Countdown,
                         testing::Values(CountdownCase{0s, "10:00"}, CountdownCase{2min + 55s, "07:05"},
                                         CountdownCase{2min + 55s + 500ms, "07:04"}, CountdownCase{9min + 59s, "00:01"},
                                         CountdownCase{10min, "00:00"}, CountdownCase{25min, "00:00"},
                                         CountdownCase{-5min, "10:00"}, CountdownCase{-2h, "10:00"}));

// ---- start-up ---------------------------------------------------------------------------------

TEST_F(LivesTest, ANewSaveIsWrittenOnceWithTheStartOfThePeriod) {
  MyHeartManager& hearts = Start();  // fresh install: no file before
  EXPECT_EQ(hearts.CurrentHeart(), 5);
  EXPECT_EQ(OnFile().NextHeartTimeInfo(), TextAt(kNow));
  EXPECT_EQ(OnFile().HeartCount(), 5);
  EXPECT_EQ(hearts.Timer().StartDate(), kNow);
}

TEST_F(LivesTest, ALevelLeftUnfinishedCostsItsLifeAtTheNextStart) {
  // The old start holds twelve whole periods. Spending from full has to move it to now, or the
  // next refill step would hand the lost life straight back.
  Arrange(5, TextAt(kNow - 2h), true);
  MyHeartManager& hearts = Start();
  EXPECT_EQ(hearts.CurrentHeart(), 4);
  EXPECT_EQ(hearts.Timer().StartDate(), kNow);
  EXPECT_EQ(OnFile().HeartCount(), 4);
  EXPECT_EQ(OnFile().NextHeartTimeInfo(), TextAt(kNow));
  // The default of -1 tells a stored 0 from a missing key. The flag must be cleared once it is
  // charged, or each later start would take another life.
  EXPECT_EQ(data.Preferences().GetInt("quitting", -1), 0);
}

class UnreadablePeriodText : public LivesTest, public testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(UnreadablePeriodText, StartsThePeriodNowAndSavesIt) {
  // Three lives leave room for a grant, so the unchanged count checked below shows that an
  // unreadable start earns nothing.
  Arrange(3, GetParam());
  MyHeartManager& hearts = Start();
  EXPECT_EQ(hearts.Timer().StartDate(), kNow);
  EXPECT_TRUE(WrittenSinceLoad());
  EXPECT_EQ(OnFile().NextHeartTimeInfo(), TextAt(kNow));
  EXPECT_EQ(hearts.CurrentHeart(), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadablePeriodText,
                         testing::Values(std::nullopt, std::optional<std::string>(""), "garbage", "31/02/2025 10:00:00",
                                         "5/3/2025 14:07:09"));

TEST_F(LivesTest, StartUpShowsTheLivesWhereAScreenListens) {
  std::vector<std::string> shown;
  // The event belongs to the class, so a listener can be added before any manager exists; added
  // after Start, it would miss the texts of the first frame.
  MyHeartManager::StageHeartText.Add(
      engine::Callback<std::string_view>::Bind(this, 1, [&](std::string_view text) { shown.emplace_back(text); }));
  Arrange(5, TextAt(kNow), true);
  MyHeartManager& hearts = Start();
  ASSERT_FALSE(shown.empty());
  // The very first text is already 4, so the five loaded lives are not shown before the spend.
  EXPECT_EQ(shown.front(), "4") << "the spend for the unfinished level";
  EXPECT_EQ(shown.back(), "4");
  hearts.IncreaseHeartAmount(3);
  EXPECT_EQ(shown.back(), "5");
}

// ---- spending and buying ----------------------------------------------------------------------

TEST_F(LivesTest, SpendingFromFullStartsThePeriodNowAndSaves) {
  Arrange(5, TextAt(kNow - 1h));
  MyHeartManager& hearts = Start();
  // Moves the clock away from the start-up time, so the check on the start can tell the moment of
  // the spend from the moment of loading.
  world.Wall().Advance(30);
  hearts.SpendHeart();
  EXPECT_EQ(hearts.CurrentHeart(), 4);
  EXPECT_EQ(hearts.Timer().StartDate(), kNow + 30s);
  EXPECT_EQ(OnFile().HeartCount(), 4);
  EXPECT_EQ(OnFile().NextHeartTimeInfo(), TextAt(kNow + 30s));
}

TEST_F(LivesTest, SpendingBelowFullLeavesThePeriodAndTheFile) {
  Arrange(3, TextAt(kNow - 2min));
  MyHeartManager& hearts = Start();
  hearts.SpendHeart();
  EXPECT_EQ(hearts.CurrentHeart(), 2);
  // A period under way keeps its start. Restarting it at each spend would cost the player the two
  // minutes already served.
  EXPECT_EQ(hearts.Timer().StartDate(), kNow - 2min);
  EXPECT_FALSE(WrittenSinceLoad()) << "it reaches the file at the next save point";
}

TEST_F(LivesTest, SpendingAtZeroKeepsZeroAndStillStartsALoop) {
  Arrange(0, TextAt(kNow - 1min));
  MyHeartManager& hearts = Start();
  // Start-up may have a loop running already, so the test compares with this count instead of a
  // fixed number.
  const std::size_t loops = world.Routines().RunningCount(&hearts);
  hearts.SpendHeart();
  EXPECT_EQ(hearts.CurrentHeart(), 0);
  EXPECT_EQ(world.Routines().RunningCount(&hearts), loops + 1);
}

TEST_F(LivesTest, APurchaseToFullLeavesTheTimerAndALaterSpendRestartsIt) {
  Arrange(4, TextAt(kNow - 3min));
  MyHeartManager& hearts = Start();
  hearts.IncreaseHeartAmount(1);
  EXPECT_EQ(hearts.CurrentHeart(), 5);
  // Being full does not touch the start; it is the next spend from full that sets it to now.
  EXPECT_EQ(hearts.Timer().StartDate(), kNow - 3min);
  // 5 + 2,000,000,000 still fits a 32-bit int, so this tries the cap at five and not an overflow.
  hearts.IncreaseHeartAmount(2'000'000'000);
  EXPECT_EQ(hearts.CurrentHeart(), 5);
  hearts.SpendHeart();
  EXPECT_EQ(hearts.Timer().StartDate(), kNow);
}

TEST_F(LivesTest, TheCountStaysWithinZeroAndFive) {
  Arrange(2, TextAt(kNow));
  MyHeartManager& hearts = Start();
  hearts.SetCurrentHeart(9);
  EXPECT_EQ(hearts.CurrentHeart(), 5);
  EXPECT_TRUE(hearts.IsMax());
  hearts.SetCurrentHeart(-3);
  EXPECT_EQ(hearts.CurrentHeart(), 0);
  EXPECT_FALSE(hearts.HasHeart());
  // Had -3 been stored as it was, adding 2 would give -1. The result of 2 shows that the count
  // itself was held at zero.
  hearts.IncreaseHeartAmount(2);
  EXPECT_EQ(hearts.CurrentHeart(), 2);
}

// ---- the refill loops -------------------------------------------------------------------------

TEST_F(LivesTest, LoopsSideBySideGrantEachPeriodOnce) {
  Arrange(5, TextAt(kNow));
  MyHeartManager& hearts = Start();
  // Each spend starts a loop of its own and both work on the same timer. The loop that grants a
  // life moves the start on by the whole period, so the other finds less than a period and grants
  // nothing: ten minutes give one life, not two.
  hearts.SpendHeart();
  hearts.SpendHeart();
  EXPECT_GE(world.Routines().RunningCount(&hearts), 2u);
  EXPECT_EQ(hearts.CurrentHeart(), 3);

  world.Wall().Advance(10 * 60);
  RunSeconds(3);
  EXPECT_EQ(hearts.CurrentHeart(), 4);
  world.Wall().Advance(10 * 60);
  RunSeconds(3);
  EXPECT_EQ(hearts.CurrentHeart(), 5);
  // A loop ends only when it gets a turn and finds the lives full, so a few more frames are needed
  // before the count can reach zero.
  RunSeconds(2);
  EXPECT_EQ(world.Routines().RunningCount(&hearts), 0u) << "full: every loop has ended";
}

TEST_F(LivesTest, TheLoopRunsInRealTimeWhileGameTimeStands) {
  Arrange(4, TextAt(kNow - 9min - 59s));
  MyHeartManager& hearts = Start();
  // From here a wait in game time would not end. The clock then passes 10:01 since the start, and
  // only a loop that waits in real time can grant the life.
  world.Time().SetTimeScale(0);  // an ad holds the game
  world.Wall().Advance(2);
  RunSeconds(2);
  EXPECT_EQ(hearts.CurrentHeart(), 5);
}

TEST_F(LivesTest, TheDeveloperAidBringsTheNextLifeInTenSeconds) {
  Arrange(4, TextAt(kNow));
  MyHeartManager& hearts = Start();
  const FileStamp before = StampOf(data.SavePath());
  // Moves the period's start so that ten seconds remain, without writing the file. The steps below
  // check both sides of that mark: nothing after nine seconds, a life after the tenth.
  hearts.TestForAfterTenSecondsFromNow();
  EXPECT_EQ(StampOf(data.SavePath()), before);
  world.Wall().Advance(9);
  RunSeconds(2);
  EXPECT_EQ(hearts.CurrentHeart(), 4);
  world.Wall().Advance(1);
  RunSeconds(2);
  EXPECT_EQ(hearts.CurrentHeart(), 5);
}

}  // namespace
