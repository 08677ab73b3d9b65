#include "app/Script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "headless/HeadlessFrontEnd.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::TestDataFolder;

struct ScriptRun {
  int code;
  std::string out;
  std::string err;
};

ScriptRun RunScript(const std::string& script, int fps = 60) {
  const TestDataFolder data;
  app::Options options;
  options.mode = app::RunMode::Headless;
  options.seed = 1;
  options.fps = fps;
  options.dataDir = data.Path();
  std::istringstream input(script);
  std::ostringstream out, err;
  const int code = headless::Run(options, input, out, err);
  return {code, out.str(), err.str()};
}

nlohmann::json LastState(const std::string& out) {
  const auto end = out.find_last_not_of('\n');
  const auto start = out.rfind('\n', end);
  return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1));
}

TEST(Script, FramesAdvanceTheClockAtTheFixedStep) {
  const ScriptRun run = RunScript("frames 120\nstate\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto state = nlohmann::json::parse(run.out);
  EXPECT_EQ(state["frame"], 120);
  EXPECT_EQ(state["gameTime"], 2.0);
  EXPECT_EQ(state["realTime"], 2.0);
  EXPECT_EQ(state["timeScale"], 1.0);
  EXPECT_EQ(state["scene"], 1) << "the boot scene hands over at its first frame";
  EXPECT_TRUE(state["roots"].is_array());
}

TEST(Script, WaitCoversTheSecondsInWholeFrames) {
  const ScriptRun run = RunScript("# half a second at 30 frames per second\nwait 0.5\nstate\n\nwait 0.01\nstate\n", 30);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(LastState(run.out)["frame"], 16) << "0.5 s is 15 frames, and any part of a frame is one more";
}

TEST(Script, QuitStopsReadingAndEndOfInputEndsCleanly) {
  EXPECT_EQ(RunScript("quit\nfly\n").code, 0);
  EXPECT_EQ(RunScript("frames 1\n").code, 0);
}

struct BadLine {
  const char* name;
  const char* script;
  const char* message;
};

class ScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheLineAndFail) {
  const ScriptRun run = RunScript(GetParam().script);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptErrors,
                         testing::Values(BadLine{"UnknownCommand", "frames 1\nfly 3\n",
                                                 "script line 2: unknown command 'fly'"},
                                         BadLine{"MissingArgument", "frames\n", "script line 1: usage: frames N"},
                                         BadLine{"ExtraArgument", "state now\n", "usage: state"},
                                         BadLine{"NegativeFrames", "frames -2\n", "whole number"},
                                         BadLine{"WordForFrames", "frames many\n", "'many'"},
                                         BadLine{"ClockWithoutSign", "clock 600\n", "with a sign"},
                                         BadLine{"ClockNotANumber", "clock +soon\n", "'+soon'"},
                                         BadLine{"NegativeWait", "wait -1\n", "seconds"},
                                         BadLine{"PauseWithoutOnOrOff", "pause yes\n", "on or off"},
                                         BadLine{"GyroWord", "gyro fast\n", "X Y or off"},
                                         BadLine{"GyroNotANumber", "gyro 0.5 up\n", "'up'"}),
                         [](const testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

TEST(Script, ClockMovesTheWallClockBothWays) {
  const TestDataFolder data;
  app::GameSettings settings;
  settings.dataDir = data.Path();
  headless::HeadlessFrontEnd frontEnd(settings, 60);
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  const auto before = frontEnd.GetGame().World().Wall().Now();
  ASSERT_TRUE(runner.RunLine("clock +600"));
  EXPECT_EQ(frontEnd.GetGame().World().Wall().Now() - before, std::chrono::seconds(600));
  ASSERT_TRUE(runner.RunLine("clock -30.5   # back a little"));
  EXPECT_EQ(frontEnd.GetGame().World().Wall().Now() - before, std::chrono::milliseconds(569500));
  ASSERT_TRUE(runner.RunLine("frames 60"));
  EXPECT_EQ(frontEnd.GetGame().World().Wall().Now() - before, std::chrono::milliseconds(570500))
      << "the wall clock moves with the frames";
}

}  // namespace
