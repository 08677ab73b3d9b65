/*
 * Checks that a state log gathers warnings, errors and direct notes in order, that taking them
 * empties it, and that it caps how many lines it holds.
 */
#include "app/StateLog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

namespace {

TEST(StateLog, KeepsWarningsAndErrorsOnceAndPassesEveryLineOn) {
  testing_support::LogCapture log{"louder"};
  app::StateLog notes;
  engine::Log::Info("quiet");
  engine::Log::Warning("loud");
  engine::Log::Error("louder");
  notes.Note("tap 3: the chair is empty");
  EXPECT_EQ(notes.Take(), app::Json::array({"warning: loud", "error: louder", "tap 3: the chair is empty"}));
  EXPECT_EQ(notes.Take(), app::Json::array());
  EXPECT_EQ(log.Lines().size(), 3u) << "the sink before it still hears every line";
}

TEST(StateLog, ANoisyRunKeepsTheFirstLinesAndCountsTheRest) {
  testing_support::LogCapture log;
  app::StateLog notes;
  // Five notes past the limit: the first kMostLines stay and one closing line stands for the other
  // 5, so the array has kMostLines + 1 entries.
  for (std::size_t i = 0; i < app::StateLog::kMostLines + 5; ++i) notes.Note("line " + std::to_string(i));
  const app::Json lines = notes.Take();
  ASSERT_EQ(lines.size(), app::StateLog::kMostLines + 1);
  EXPECT_EQ(lines.front(), "line 0");
  EXPECT_EQ(lines.back(), "5 more lines not kept");
}

}  // namespace
