// The idle hint never highlights: it only times idle spells while it listens to taps.
#include "gameplay/level/HighlightHelper.h"

#include <gtest/gtest.h>

#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Level::HighlightHelper;

// Times idle spells by counting the one log line the hint writes when its timer runs out.
// StartLevel begins listening and timing, a raised OnSelect restarts the timer, and EndLevel stops
// both.
class IdleHint : public testing_support::BoardTest {
 protected:
  IdleHint() {
    hint = world.FindFirst<HighlightHelper>();
    hint->time = 1;
    RunFrames(1);
  }
  [[nodiscard]] static int Attempts(const testing_support::LogCapture& log) {
    int attempts = 0;
    // Compares the whole message, so this text has to stay the same as the one the hint logs.
    for (const auto& line : log.Messages(engine::LogLevel::Info))
      attempts += line == "highlight yapmaya çalıştı ama devre dışı";
    return attempts;
  }
  HighlightHelper* hint = nullptr;
};

TEST_F(IdleHint, EachTapRestartsTheIdleTimer) {
  testing_support::LogCapture log;
  hint->StartLevel();
  RunFrames(60);
  HighlightHelper::OnSelect.Raise(nullptr);
  // That makes 120 frames since the start, past the one-second limit, but only 60 since the tap.
  RunFrames(60);
  EXPECT_EQ(Attempts(log), 0) << "the tap restarted the timer";
  RunFrames(5);
  EXPECT_EQ(Attempts(log), 1);
}

TEST_F(IdleHint, EndLevelStopsListeningAndTiming) {
  testing_support::LogCapture log;
  hint->StartLevel();
  hint->EndLevel();
  EXPECT_TRUE(HighlightHelper::OnSelect.Empty());
  RunFrames(100);
  EXPECT_EQ(Attempts(log), 0);
}

}  // namespace
