/*
 * Steps each time source by hand with chosen frame lengths or seeds, so no result depends on how
 * fast the machine runs. The clock is fed frame by frame and its scaled and unscaled sums are
 * compared. Two generators with one seed are drawn in lockstep, and the wall clock is moved by
 * fractional seconds.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/WallClock.h"

namespace {

TEST(Clock, ScaleStopsGameTimeFromTheNextFrameAndRealTimeGoesOn) {
  // A maxDeltaTime of 0 must not cut frames to nothing, since the 0.25 steps below come through
  // whole.
  engine::Clock clock({.maxDeltaTime = 0, .fixedDeltaTime = 0.02});
  clock.BeginFrame(0.25);
  clock.SetTimeScale(0);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.25) << "the frame already running keeps its step";
  clock.BeginFrame(0.25);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0);
  EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.25);
  // Only the first frame adds game time: 0.25 * 1 + 0.25 * 0 = 0.25, while real time adds both.
  EXPECT_DOUBLE_EQ(clock.GameTime(), 0.25);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 0.5);
  EXPECT_EQ(clock.FrameCount(), 2u);
}

TEST(Clock, LongFramesAreClampedAndNegativeOnesIgnored) {
  engine::Clock clock;
  clock.BeginFrame(5.0);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 1.0 / 3.0);
  clock.BeginFrame(-1.0);
  // A negative frame counts as zero, so time never runs backwards here.
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0);
}

TEST(Random, SameSeedSameDrawsAndRangesHold) {
  engine::Random a(42), b(42);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = a.Range(-2, 3);
    // Both generators must make the same calls in the same order, which is why b also draws a
    // float each round.
    EXPECT_EQ(value, b.Range(-2, 3));
    ++seen[value];
    const float f = a.Range(1.5f, 2.5f);
    EXPECT_GE(f, 1.5f);
    EXPECT_LE(f, 2.5f);
    (void)b.Range(1.5f, 2.5f);
  }
  EXPECT_EQ(seen.size(), 5u) << "every value of [-2, 3) comes up, and 3 never does";
  EXPECT_EQ(seen.begin()->first, -2);
  EXPECT_EQ(seen.rbegin()->first, 2);
  EXPECT_EQ(a.Range(4, 4), 4) << "an empty range gives its minimum";
  // A maximum below the minimum is treated like an empty range: the minimum, 5, comes back.
  EXPECT_EQ(a.Range(5, 1), 5);
}

TEST(WallClock, AdvancesBySecondsEitherWay) {
  engine::WallClock clock;
  clock.Set(engine::WallClock::Make(2025, 3, 5, 14, 7, 9));
  clock.Advance(61.5);
  // 14:07:09 plus 61.5 s is 14:08:10.5, so the half second must not be rounded away.
  EXPECT_EQ(clock.Now(), engine::WallClock::Make(2025, 3, 5, 14, 8, 10) + std::chrono::milliseconds(500));
  clock.Advance(-3600);
  EXPECT_EQ(clock.Now(), engine::WallClock::Make(2025, 3, 5, 13, 8, 10) + std::chrono::milliseconds(500));
}

}  // namespace
