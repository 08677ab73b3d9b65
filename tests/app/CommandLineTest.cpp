/*
 * Feeds argument lists to the command line parser and checks the options or the error that comes
 * back. Two tables drive most of it: one of arguments alone, and one of environment variables that
 * are handed in through a lookup function instead of being set in the process. Accepted rows
 * compare parsed values, refused rows look for a fragment of the message. A plain test between the
 * tables checks the option values, because the first table compares nothing but the run mode.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The mode is compared only when ok is true and errorFragment only when it is false, so a refused
// row carries RunMode::Window as a filler and an accepted row an empty fragment.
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
  // This has to be fatal: the lines below read the value or the error according to c.ok, and the
  // result holds only one of them. The streamed message shows the reason for an unexpected
  // refusal.
  ASSERT_EQ(static_cast<bool>(result), c.ok) << (result ? "" : result.GetError().message);
  if (c.ok) EXPECT_EQ(result->mode, c.mode);
  else EXPECT_NE(result.GetError().message.find(c.errorFragment), std::string::npos) << result.GetError().message;
}

using app::RunMode;
// The row names become test names, so they must be unique and made of letters, digits or
// underscores. Two rows probe the top of --frames in different ways: 100000001 is one past the
// accepted range, while 9223372036854775808 is one more than a signed 64-bit integer can hold, so
// it must be refused and not wrap round.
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
  // Neither a loader nor a remote file was given, so these two lines check the defaults.
  EXPECT_EQ(result->boot.loader, app::BootLoader::Intro);
  EXPECT_FALSE(result->boot.remoteFile);

  const auto boot = app::ParseCommandLine(
      {"--loader", "loading", "--remote", "r.json", "--remote-latency", "12.5", "--remote-fail", "cancelled"});
  ASSERT_TRUE(boot);
  EXPECT_EQ(boot->boot.loader, app::BootLoader::Loading);
  EXPECT_EQ(boot->boot.remoteFile, "r.json");
  // 12.5 is exact in binary, so plain equality is enough.
  EXPECT_EQ(boot->boot.remoteLatencySeconds, 12.5);
  // The option's word has a double l, the enumerator a single one.
  EXPECT_EQ(boot->boot.remoteOutcome, sdk::FetchOutcome::Canceled);

  // The folder is optional; the table's CheckContentWithoutFolder row passes the option alone.
  const auto check = app::ParseCommandLine({"--check-content", "content"});
  ASSERT_TRUE(check);
  EXPECT_EQ(check->contentDir, "content");
}

// The window's shape and samples are read from the environment where the command line is read:
// a bad value is refused there, naming the variable, and an empty one is no value.
struct EnvironmentCase {
  const char* name;
  std::map<std::string, std::string> variables;
  const char* errorFragment;  // empty: accepted
  // What an accepted row must produce, where nullopt means that the option stays unset. Refused
  // rows never get as far as comparing these.
  std::optional<app::WindowSize> windowSize;
  std::optional<int> samples;
};

class ParseEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(ParseEnvironment, KeepsOrNamesTheVariable) {
  const auto& c = GetParam();
  // Takes the place of the process environment. A name missing from the row gives nullopt and one
  // mapped to empty text gives an empty string, so Unset and EmptyIsUnset reach the parser as
  // different inputs with the same expected result.
  const app::Environment environment = [&c](std::string_view name) -> std::optional<std::string> {
    const auto found = c.variables.find(std::string(name));
    return found == c.variables.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  // Each row runs for a plain window start and for a screenshot, which must treat the variables
  // alike.
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"--screenshot", "a.png"}}) {
    const auto result = app::ParseCommandLine(arguments, environment);
    // The first character of an empty fragment is the terminating zero, so the branch is taken
    // only by rows that expect a refusal.
    if (*c.errorFragment) {
      ASSERT_FALSE(result);
      EXPECT_NE(result.GetError().message.find(c.errorFragment), std::string::npos) << result.GetError().message;
      continue;
    }
    ASSERT_TRUE(result) << result.GetError().message;
    // Presence is compared on its own first, so that a missing size fails the test here while the
    // guard below keeps an empty optional from being read.
    EXPECT_EQ(result->windowSize.has_value(), c.windowSize.has_value());
    if (result->windowSize && c.windowSize) {
      EXPECT_EQ(result->windowSize->width, c.windowSize->width);
      EXPECT_EQ(result->windowSize->height, c.windowSize->height);
    }
    // Two optionals are equal when both are empty or both hold the same number, so this one line
    // covers presence and value.
    EXPECT_EQ(result->samples, c.samples);
  }
}

// The refused sizes sit one step outside the range of 64 to 8192: a width of 63 and a height of
// 8193. For samples, 0 is one below the range of 1 to 16.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseEnvironment,
    testing::Values(
        EnvironmentCase{"Unset", {}, "", std::nullopt, std::nullopt},
        EnvironmentCase{
            "Landscape", {{"VELMORA_WINDOW_SIZE", "1280x720"}}, "", app::WindowSize{1280, 720}, std::nullopt},
        EnvironmentCase{"Samples", {{"VELMORA_SAMPLES", "1"}}, "", std::nullopt, 1},
        EnvironmentCase{
            "EmptyIsUnset", {{"VELMORA_WINDOW_SIZE", ""}, {"VELMORA_SAMPLES", ""}}, "", std::nullopt, std::nullopt},
        EnvironmentCase{"SizeNotWxH",
                        {{"VELMORA_WINDOW_SIZE", "1280"}},
                        "VELMORA_WINDOW_SIZE needs WxH",
                        std::nullopt,
                        std::nullopt},
        EnvironmentCase{
            "SizeWithTail", {{"VELMORA_WINDOW_SIZE", "1280x720px"}}, "not '1280x720px'", std::nullopt, std::nullopt},
        EnvironmentCase{"SizeTooSmall", {{"VELMORA_WINDOW_SIZE", "63x720"}}, "64 to 8192", std::nullopt, std::nullopt},
        EnvironmentCase{
            "SizeTooLarge", {{"VELMORA_WINDOW_SIZE", "1280x8193"}}, "64 to 8192", std::nullopt, std::nullopt},
        EnvironmentCase{"NoSamples",
                        {{"VELMORA_SAMPLES", "0"}},
                        "VELMORA_SAMPLES needs a number from 1 to 16",
                        std::nullopt,
                        std::nullopt},
        EnvironmentCase{"SamplesNotANumber", {{"VELMORA_SAMPLES", "four"}}, "not 'four'", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<EnvironmentCase>& param) { return std::string(param.param.name); });

}  // namespace
