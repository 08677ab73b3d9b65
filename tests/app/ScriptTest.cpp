/*
 * Runs script text through the headless game and checks what comes back: the exit code, the state
 * printed as JSON and the error text. Most cases go through RunScript, which plays a whole script
 * in a fresh data folder; the others hold a front end and a ScriptRunner themselves, to feed a
 * special stream or to read the wall clock between lines. Exit code 0 stands for a script that ran
 * through, 1 for a bad line and 2 for a script file that was refused. Time is counted in fixed
 * frames, which is why exact clock values can be compared.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <sstream>
#include <streambuf>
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

// `velmora --headless` on a fresh data folder, reading `script` from standard input, or from the
// file `scriptPath` when one is given.
ScriptRun RunScript(const std::string& script, int fps = 60, const std::optional<std::string>& scriptPath = {}) {
  // A folder per call, so no run starts from a save that another one wrote.
  const TestDataFolder data;
  app::Options options;
  options.mode = app::RunMode::Headless;
  options.seed = 1;
  options.fps = fps;
  options.dataDir = data.Path();
  options.scriptPath = scriptPath;
  std::istringstream input(script);
  std::ostringstream out, err;
  const int code = headless::Run(options, input, out, err);
  return {code, out.str(), err.str()};
}

// Parses the last line of the output, for scripts that print several states. With "A\nB\n", `end`
// is the index of B and `start` that of the newline before it, so the text from B on is parsed.
// The length may overshoot: substr clips it, and the parser skips the trailing newline. With a
// single line no newline is found and parsing starts at 0. Empty output makes the parser throw,
// which fails the test.
nlohmann::json LastState(const std::string& out) {
  const auto end = out.find_last_not_of('\n');
  const auto start = out.rfind('\n', end);
  return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1));
}

TEST(Script, FramesAdvanceTheClockAtTheFixedStep) {
  const ScriptRun run = RunScript("frames 120\nstate\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The whole output can be parsed at once because the script prints a single state.
  const auto state = nlohmann::json::parse(run.out);
  EXPECT_EQ(state["frame"], 120);
  EXPECT_EQ(state["gameTime"], 2.0);
  EXPECT_EQ(state["realTime"], 2.0);
  EXPECT_EQ(state["timeScale"], 1.0);
  EXPECT_EQ(state["scene"], 1) << "the boot scene hands over at its first frame";
  EXPECT_TRUE(state["roots"].is_array());
}

TEST(Script, WaitCoversTheSecondsInWholeFrames) {
  // At 30 frames per second 0.5 s is exactly 15 frames, and 0.01 s is 0.3 of a frame, rounded up
  // to 1, which makes 16. The script also covers a comment line and a blank one.
  const ScriptRun run = RunScript("# half a second at 30 frames per second\nwait 0.5\nstate\n\nwait 0.01\nstate\n", 30);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(LastState(run.out)["frame"], 16) << "0.5 s is 15 frames, and any part of a frame is one more";
}

// A state right after boot shows the game as its start-up left it: on a fresh folder the save it
// writes, lives and all.
TEST(Script, BootReturnsOnceTheGameSceneHasStarted) {
  const ScriptRun run = RunScript("boot\nstate\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto state = LastState(run.out);
  EXPECT_EQ(state["scene"], 1);
  EXPECT_TRUE(state["save"]["NextHeartTimeInfo"].is_string()) << state["save"].dump();
}

TEST(Script, QuitStopsReadingAndEndOfInputEndsCleanly) {
  // "fly" is no command and would give code 1 if it were run, so code 0 shows that nothing after
  // quit is executed.
  EXPECT_EQ(RunScript("quit\nfly\n").code, 0);
  EXPECT_EQ(RunScript("frames 1\n").code, 0);
}

// `name` becomes the test's name, and `message` need only occur somewhere in the error text, so a
// row can quote just the part that matters.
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

// Several values sit just past a limit. At 60 frames per second, 1666667 s is 100000020 frames,
// over the 100000000 allowed, while 1666666 s would fit. 9223372036854775808 is one more than a
// signed 64-bit number holds, and 4294967296 would wrap to 0 in 32 bits. ClockCenturiesInSteps
// shows that the clock limit applies to the sum: 3e9 s is about 95 years and passes, but the later
// 2e8 s brings the total to about 101.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    testing::Values(
        BadLine{"UnknownCommand", "frames 1\nfly 3\n", "script line 2: unknown command 'fly'"},
        BadLine{"MissingArgument", "frames\n", "script line 1: usage: frames N"},
        BadLine{"ExtraArgument", "state now\n", "usage: state"},
        BadLine{"NegativeFrames", "frames -2\n", "whole number"}, BadLine{"WordForFrames", "frames many\n", "'many'"},
        BadLine{"ClockWithoutSign", "clock 600\n", "with a sign"},
        BadLine{"ClockNotANumber", "clock +soon\n", "'+soon'"}, BadLine{"NegativeWait", "wait -1\n", "seconds"},
        BadLine{"PauseWithoutOnOrOff", "pause yes\n", "on or off"}, BadLine{"GyroWord", "gyro fast\n", "X Y or off"},
        BadLine{"GyroNotANumber", "gyro 0.5 up\n", "'up'"},
        BadLine{"FramesPastTheMost", "frames 100000001\n", "from 0 to 100000000"},
        BadLine{"WaitPastTheMostFrames", "wait 1666667\n", "at most 100000000 frames"},
        BadLine{"WaitPastALong", "wait 9223372036854775808\n", "at most 100000000"},
        BadLine{"WaitPastADouble", "wait 1e400\n", "'1e400'"}, BadLine{"WaitNotANumber", "wait nan\n", "'nan'"},
        BadLine{"WaitForever", "wait inf\n", "'inf'"},
        BadLine{"ClockPastACentury", "clock +1e15\n", "script line 1: clock moves"},
        BadLine{"ClockFarBack", "clock -1e308\n", "at most 100 years"},
        BadLine{"ClockCenturiesInSteps", "clock +3e9\nclock -1\nclock +2e8\n",
                "script line 3: clock moves the wall clock at most 100 years"},
        BadLine{"ClockNotFinite", "clock -inf\n", "'-inf'"},
        BadLine{"GyroPastAnyPhone", "gyro 1e300 0\n", "from -100 to 100"},
        BadLine{"PointerPastAFloat", "pointer move 0 -1e300\n", "'-1e300'"},
        BadLine{"PointerIdPastTheMost", "pointer down 1 1 4294967296\n",
                "a pointer id (a whole number from 0 to 100000000)"},
        BadLine{"ChairPastALong", "tap 99999999999999999999\n", "a chair number"}),
    [](const testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

// A line longer than the most is refused by its first bytes: an endless line (a device, a runaway
// generator) costs neither memory nor an error as long as itself.
TEST(Script, ALineTooLongIsRefusedUnreadWithAShortQuote) {
  // Two less than the limit, because the two # signs bring the line to exactly the longest length,
  // which must still be accepted.
  const std::string longest(app::kLongestScriptLine - 2, ' ');
  const ScriptRun fits = RunScript("#" + longest + "#\nframes 1\n");
  EXPECT_EQ(fits.code, 0) << fits.err;

  // Sets no buffer, so each character read has to come through the two functions below. underflow
  // only peeks and isn't counted; uflow consumes a character and is.
  class EndlessLine : public std::streambuf {
   public:
    std::size_t read = 0;

   protected:
    int_type underflow() override { return 'x'; }
    int_type uflow() override { return ++read, 'x'; }
  };
  const TestDataFolder data;
  app::GameSettings settings;
  settings.dataDir = data.Path();
  headless::HeadlessFrontEnd frontEnd(settings, 60);
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  EndlessLine endless;
  std::istream input(&endless);
  EXPECT_EQ(runner.Run(input), 1);
  // The one byte past the limit is what tells a line that is too long from one that just fits.
  EXPECT_LE(endless.read, app::kLongestScriptLine + 1) << "read no further than the most";
  EXPECT_EQ(err.str(), "script line 1: the line is longer than 65536 bytes: '" + std::string(80, 'x') + "...'\n");
}

// Only a regular file is a script; anything else would read nothing, forever, or block the start.
TEST(Script, AScriptThatIsNoRegularFileIsRefusedBeforeTheStart) {
  const TestDataFolder data;
  const std::string pipe = data.File("pipe");
  // Opening a pipe for reading normally blocks until a writer comes, so a start that opened it
  // first would hang this test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {data.Path(), std::string("/dev/zero"), pipe, data.File("missing.txt")}) {
    const ScriptRun run = RunScript("", 60, path);
    EXPECT_EQ(run.code, 2) << path;
    EXPECT_NE(run.err.find("'" + path + "'"), std::string::npos) << run.err;
  }
  const std::string script = data.File("play.txt");
  testing_support::WriteText(script, "frames 2\nstate\n");
  const ScriptRun run = RunScript("", 60, script);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["frame"], 2);
}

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
  // 600 - 30.5 = 569.5 s from the start, which also shows that the rest of the line after # is
  // ignored.
  EXPECT_EQ(frontEnd.GetGame().World().Wall().Now() - before, std::chrono::milliseconds(569500));
  ASSERT_TRUE(runner.RunLine("frames 60"));
  // 60 frames at 60 per second add exactly one second: 569.5 + 1 = 570.5.
  EXPECT_EQ(frontEnd.GetGame().World().Wall().Now() - before, std::chrono::milliseconds(570500))
      << "the wall clock moves with the frames";
}

}  // namespace
