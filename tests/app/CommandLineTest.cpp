#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ParseCase {
  const char* name;
  std::vector<std::string> arguments;
  bool ok;
  app::RunMode mode;
  const char* errorFragment;
};

class ParseCommandLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, AcceptsOrExplains) {
  const auto& c = GetParam();
  const auto result = app::ParseCommandLine(c.arguments);
  ASSERT_EQ(static_cast<bool>(result), c.ok) << (result ? "" : result.GetError().message);
  if (c.ok) EXPECT_EQ(result->mode, c.mode);
  else EXPECT_NE(result.GetError().message.find(c.errorFragment), std::string::npos) << result.GetError().message;
}

using app::RunMode;
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCommandLine,
    testing::Values(
        ParseCase{"NothingOpensTheWindow", {}, true, RunMode::Window, ""},
        ParseCase{
            "Headless", {"--headless", "--script", "-", "--seed", "7", "--fps", "30"}, true, RunMode::Headless, ""},
        ParseCase{"HelpWinsOverTheRest", {"--headless", "--help"}, true, RunMode::Help, ""},
        ParseCase{"Version", {"--version"}, true, RunMode::Version, ""},
        ParseCase{"Screenshot", {"--screenshot", "a.png", "--frames", "3"}, true, RunMode::Screenshot, ""},
        ParseCase{"CheckContentWithoutFolder", {"--check-content"}, true, RunMode::CheckContent, ""},
        ParseCase{"UnknownOption", {"--fly"}, false, RunMode::Window, "unknown option '--fly'"},
        ParseCase{"MissingValue", {"--headless", "--seed"}, false, RunMode::Window, "--seed needs"},
        ParseCase{"NegativeSeed", {"--headless", "--seed", "-3"}, false, RunMode::Window, "non-negative"},
        ParseCase{"FpsOutOfRange", {"--headless", "--fps", "0"}, false, RunMode::Window, "1 to 1000"},
        ParseCase{"FpsNotANumber", {"--headless", "--fps", "sixty"}, false, RunMode::Window, "'sixty'"},
        ParseCase{"ScriptWithoutAFrontEnd", {"--script", "x.txt"}, false, RunMode::Window, "--headless"},
        ParseCase{
            "ScreenshotNeedsTheWindow", {"--headless", "--screenshot", "a.png"}, false, RunMode::Window, "window"},
        ParseCase{"UnknownLoader", {"--loader", "splash"}, false, RunMode::Window, "intro or loading, not 'splash'"},
        ParseCase{"NegativeLatency", {"--remote-latency", "-1"}, false, RunMode::Window, "--remote-latency needs"},
        ParseCase{"LatencyNotANumber", {"--remote-latency", "soon"}, false, RunMode::Window, "'soon'"},
        ParseCase{"FailWithOk", {"--remote-fail", "ok"}, false, RunMode::Window, "faulted, cancelled or never"},
        ParseCase{"RemoteWithoutFile", {"--remote"}, false, RunMode::Window, "--remote needs"},
        ParseCase{"FramesPastTheMost", {"--frames", "100000001"}, false, RunMode::Window, "from 0 to 100000000"},
        ParseCase{"FramesPastAnInt", {"--frames", "9223372036854775808"}, false, RunMode::Window, "--frames needs"},
        ParseCase{"LatencyNotFinite", {"--remote-latency", "nan"}, false, RunMode::Window, "'nan'"},
        ParseCase{"EmptyDataFolder", {"--headless", "--data-dir", ""}, false, RunMode::Window, "--data-dir needs"}),
    [](const testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

TEST(ParseCommandLineValues, KeepsTheGivenValues) {
  const auto result = app::ParseCommandLine(
      {"--headless", "--script", "play.txt", "--seed", "42", "--data-dir", "/tmp/v", "--fps", "30"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->scriptPath, "play.txt");
  EXPECT_EQ(result->seed, 42u);
  EXPECT_EQ(result->dataDir, "/tmp/v");
  EXPECT_EQ(result->fps, 30);
  EXPECT_EQ(result->boot.loader, app::BootLoader::Intro);
  EXPECT_FALSE(result->boot.remoteFile);

  const auto boot = app::ParseCommandLine(
      {"--loader", "loading", "--remote", "r.json", "--remote-latency", "12.5", "--remote-fail", "cancelled"});
  ASSERT_TRUE(boot);
  EXPECT_EQ(boot->boot.loader, app::BootLoader::Loading);
  EXPECT_EQ(boot->boot.remoteFile, "r.json");
  EXPECT_EQ(boot->boot.remoteLatencySeconds, 12.5);
  EXPECT_EQ(boot->boot.remoteOutcome, sdk::FetchOutcome::Canceled);

  const auto check = app::ParseCommandLine({"--check-content", "content"});
  ASSERT_TRUE(check);
  EXPECT_EQ(check->contentDir, "content");
}

}  // namespace
