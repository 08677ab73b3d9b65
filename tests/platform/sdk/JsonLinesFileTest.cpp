// The analytics files as a person or a tool reads them back: one valid JSON object a line, in
// order, with typed parameters, whatever the texts hold; and a file that cannot be written costs
// the game nothing but a warning, and is tried again at the next report.
#include "platform/sdk/JsonLinesFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/ProductAnalytics.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using nlohmann::json;

std::vector<json> ReadLines(const std::string& path) {
  std::vector<json> lines;
  std::ifstream file(path, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    json parsed = json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
    lines.push_back(std::move(parsed));
  }
  return lines;
}

engine::LocalTime TenToEleven() {
  return engine::WallClock::Make(2026, 12, 30, 10, 59, 58) + std::chrono::milliseconds(250);
}

TEST(JsonLinesFile, EachReportIsOneLineInOrderWithTypedParameters) {
  testing_support::TempFolder folder;
  const std::string path = folder.File("analytics/product.jsonl");  // the folder is made on first write
  sdk::JsonLinesFile file(path, &TenToEleven);
  file.Write({"event",
              "progress_fail",
              {{"progress_value", std::string("2")}, {"revive_count", std::int64_t{3}}, {"value", 0.5}},
              true});
  // Outside texts: quotes, a line break, a control character, Turkish letters and a byte that is
  // no UTF-8 at all.
  const std::string awkward = "say \"hi\"\nÇİFTLERİ EŞLEŞTİR\x01 \xff!";
  file.Write({"design", awkward, {{awkward, awkward}}, std::nullopt});

  const std::vector<json> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], json::parse(R"({"seq":1,"time":"2026-12-30T10:59:58.250","kind":"event","name":"progress_fail",
      "params":[{"n":"progress_value","t":"s","v":"2"},{"n":"revive_count","t":"i","v":3},{"n":"value","t":"d","v":0.5}],
      "collection":true})"));
  EXPECT_EQ(lines[1]["seq"], 2);
  EXPECT_FALSE(lines[1].contains("collection"));
  const std::string expected = "say \"hi\"\nÇİFTLERİ EŞLEŞTİR\x01 \xEF\xBF\xBD!";  // the stray byte is replaced
  EXPECT_EQ(lines[1]["name"], expected);
  EXPECT_EQ(lines[1]["params"][0]["n"], expected);
  EXPECT_EQ(lines[1]["params"][0]["v"], expected);
  // The order of members is the one written, so the file reads the same every run.
  std::ifstream raw(path);
  std::string first;
  std::getline(raw, first);
  EXPECT_EQ(first.rfind(R"({"seq":1,"time":)", 0), 0u) << first;
}

TEST(JsonLinesFile, BothBackEndsWriteWhatTheyAreToldThroughTheirFiles) {
  testing_support::TempFolder folder;
  sdk::JsonLinesFile productFile(folder.File("analytics/product.jsonl"), &TenToEleven);
  sdk::JsonLinesFile gameFile(folder.File("analytics/game.jsonl"), &TenToEleven);
  auto queue = std::make_shared<engine::MainThreadQueue>();
  sdk::LocalProductAnalytics product(productFile, queue);
  sdk::LocalGameAnalytics game(gameFile);
  game.Initialize();
  product.LogEvent("tutorial_begin", {});
  product.SetCollectionEnabled(true);
  product.SetUserProperty("Music", "off");
  game.Progression(sdk::ProgressionStatus::Fail, "3", std::nullopt, 40);
  game.Ad(sdk::GameAdAction::Request, sdk::GameAdType::Interstitial, "LocalAds", "Interstitial");

  std::vector<std::string> productLines;
  for (const json& line : ReadLines(folder.File("analytics/product.jsonl")))
    productLines.push_back(line["kind"].get<std::string>() + " " + line["name"].get<std::string>() + " " +
                           (line["collection"].get<bool>() ? "on" : "off"));
  EXPECT_EQ(productLines,
            (std::vector<std::string>{"event tutorial_begin off", "collection enabled on", "user_property Music on"}));
  const std::vector<json> gameLines = ReadLines(folder.File("analytics/game.jsonl"));
  ASSERT_EQ(gameLines.size(), 3u);
  EXPECT_EQ(gameLines[0]["kind"], "session_start");
  EXPECT_EQ(gameLines[1]["params"],
            json::parse(R"([{"n":"progression01","t":"s","v":"3"},{"n":"score","t":"i","v":40}])"));
  EXPECT_EQ(gameLines[2]["name"], "Request");
}

TEST(JsonLinesFile, AFileThatCannotBeWrittenDropsTheLineWithAWarningAndIsTriedAgain) {
  testing_support::TempFolder folder;
  testing_support::WriteText(folder.File("analytics"), "a file where the folder should be");
  sdk::JsonLinesFile file(folder.File("analytics/product.jsonl"), &TenToEleven);
  testing_support::LogCapture log;
  EXPECT_NO_THROW(file.Write({"event", "app_open", {}, true}));
  EXPECT_NO_THROW(file.Write({"event", "tutorial_begin", {}, true}));
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"tutorial_begin\" is dropped"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // Once the folder can be made, the next report is written: a failure is not remembered.
  std::filesystem::remove(folder.File("analytics"));
  file.Write({"event", "level_start", {}, true});
  const std::vector<json> lines = ReadLines(folder.File("analytics/product.jsonl"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(lines[0]["seq"], 3);
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);
}

// A pipe at the path (with no reader, or a reader that never reads) is no file to append to, and
// is never waited on: its reports are dropped with one warning for the lot, until a file is there.
TEST(JsonLinesFile, APipeAtThePathDropsItsReportsWithOneWarning) {
  testing_support::TempFolder folder;
  const std::string path = folder.File("product.jsonl");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  sdk::JsonLinesFile file(path, &TenToEleven);
  testing_support::LogCapture log;
  for (const char* name : {"app_open", "tutorial_begin", "level_start"}) file.Write({"event", name, {}, true});
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, path + " is not a regular file"));

  std::filesystem::remove(path);
  file.Write({"event", "level_end", {}, true});
  const std::vector<json> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "level_end");

  // Once a line went through, a pipe put there again is told once more.
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  file.Write({"event", "level_start", {}, true});
  file.Write({"event", "level_end", {}, true});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

// A tool that moves the file away (or removes it) while the game runs gets the lines written so
// far; the next report starts a new file at the path.
TEST(JsonLinesFile, AFileMovedAwayIsStartedAgainAtItsPath) {
  testing_support::TempFolder folder;
  const std::string path = folder.File("analytics/game.jsonl");
  sdk::JsonLinesFile file(path, &TenToEleven);
  file.Write({"event", "first", {}, true});
  std::filesystem::rename(path, folder.File("analytics/game.1.jsonl"));
  file.Write({"event", "second", {}, true});
  std::filesystem::remove_all(folder.File("analytics"));
  file.Write({"event", "third", {}, true});

  const std::vector<json> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "third");
  EXPECT_EQ(lines[0]["seq"], 3);
}

TEST(JsonLinesFile, EachLineIsInTheFileBeforeTheNextReportIsMade) {
  testing_support::TempFolder folder;
  const std::string path = folder.File("game.jsonl");
  sdk::JsonLinesFile file(path, &TenToEleven);
  for (const char* name : {"first", "second"}) {
    file.Write({"event", name, {}, true});
    const std::vector<json> lines = ReadLines(path);  // read by another handle while the file is open
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], name);
  }
}

}  // namespace
