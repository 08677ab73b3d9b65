// The refill period's start runs on the wall clock it is given: no world is needed to hold one.
#include "core/lives/HeartTimer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/WallClock.h"

namespace {

using namespace std::chrono_literals;
using Managers::Data::HeartTimer;

TEST(HeartTimer, CountsWholePeriodsOnItsClockAndCarriesThePartServed) {
  engine::WallClock clock;
  clock.Set(engine::WallClock::Make(2027, 1, 4, 12, 0, 0));
  HeartTimer timer(clock);
  EXPECT_EQ(timer.StartDate(), clock.Now());
  clock.Advance(25 * 60);
  EXPECT_EQ(timer.GetEarnAmount(10min), 2);
  EXPECT_EQ(timer.GetClosestEventRemain(10min), 10min - 25min);
  timer.MyReset(10min);
  EXPECT_EQ(timer.GetPassTime(), 5min) << "the half period served carries over";
  timer.MyReset();
  EXPECT_EQ(timer.StartDate(), clock.Now());
}

}  // namespace
