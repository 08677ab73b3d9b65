// The local remote-configuration client: what it serves from its file, when a fetch ends, and how
// each outcome ends it.
#include "platform/sdk/LocalRemoteConfigClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/platform/storage/TempFolder.h"
#include "tests/support/SceneTest.h"

namespace {

using sdk::FetchOutcome;
using sdk::LocalRemoteConfigClient;
using sdk::Task;
using sdk::TaskStatus;
using sdk::ValueSource;

// Gives each test a fresh folder and a world whose main-thread queue the client uses, so a fetch
// moves on only while frames run.
class LocalRemote : public testing_support::SceneTest {
 protected:
  // Creating a client does not need the file: a test may leave it out and let the fetch fail.
  LocalRemoteConfigClient Client(FetchOutcome outcome = FetchOutcome::Ok, double latency = 0) {
    return LocalRemoteConfigClient({folder.File("remote_config.json"), latency, outcome}, world.MainThread());
  }
  void WriteConfig(const std::string& text) { testing_support::WriteText(folder.File("remote_config.json"), text); }
  // Runs frames until the task ends, and says how many that took (none when it never did).
  std::optional<int> FramesUntilEnded(const Task& task, int limit = 200) {
    bool ended = false;
    task.ContinueOnMainThread([&](const Task&) { ended = true; });
    // Frames run one at a time and are counted from 1, so the result includes the frame in which
    // the continuation ran. A fetch of 32 frames whose continuation waits for the next pump
    // therefore gives 33.
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (ended) return frame;
    }
    return std::nullopt;
  }

  testing_support::TempFolder folder;
};

TEST_F(LocalRemote, ServesTheFileTextsOverTheDefaults) {
  // The values are of different JSON types on purpose. A string is served as its bare content,
  // while anything else is served as compact JSON text: the object loses its space and becomes
  // {"count":5}, the number becomes 23 and null becomes the text null.
  WriteConfig(R"({"LevelConfigs": "[{\"ID\":1,\"MoveCount\":7}]", "AdDensity": {"count": 5},
                  "LatestVersion": 23, "PowerUpConfigs": null})");
  auto client = Client();
  (void)client.SetDefaultsAsync({{"LatestVersion", "15"}, {"Unfetched", "[]"}});
  const Task fetch = client.FetchAsync(120);
  // The fetch must have ended before its status and the activation mean anything, so a fetch that
  // never ends stops the test here.
  ASSERT_TRUE(FramesUntilEnded(fetch));
  EXPECT_EQ(fetch.Status(), TaskStatus::RanToCompletion);
  // Fetched values wait for the activation.
  EXPECT_EQ(client.GetValue("LatestVersion").text, "15");
  (void)client.ActivateAsync();

  struct Case {
    const char* key;
    const char* text;
    ValueSource source;
  };
  // LatestVersion has both a default of 15 and a fetched 23, and the fetched one wins. Unfetched
  // is only among the defaults, and Nobody is in neither place, so it is answered with empty text
  // and the source Static. A null in the file still counts as a fetched value.
  for (const Case& expected :
       {Case{"LevelConfigs", R"([{"ID":1,"MoveCount":7}])", ValueSource::Remote},
        Case{"AdDensity", R"({"count":5})", ValueSource::Remote}, Case{"LatestVersion", "23", ValueSource::Remote},
        Case{"PowerUpConfigs", "null", ValueSource::Remote}, Case{"Unfetched", "[]", ValueSource::Default},
        Case{"Nobody", "", ValueSource::Static}}) {
    SCOPED_TRACE(expected.key);
    const sdk::RemoteValue value = client.GetValue(expected.key);
    EXPECT_EQ(value.text, expected.text);
    EXPECT_EQ(value.source, expected.source);
  }
  EXPECT_EQ(client.GetValue("LatestVersion").LongValue(), 23);
}

TEST_F(LocalRemote, WholeNumbersOnlyReadAsNumbers) {
  // 1099511627783 is 2^40 + 7, so it would be cut short by a 32-bit type. The twenty nines exceed
  // the largest 64-bit value, about 9.22e18, and must give no number, not a clamped or wrapped
  // one. The first pair spells out its type because the braced ones after it cannot be deduced.
  for (const auto& [text, number] : {std::pair<std::string, std::optional<std::int64_t>>{"23", 23},
                                     {"-4", -4},
                                     {"1099511627783", 1099511627783},
                                     {"", std::nullopt},
                                     {"12.5", std::nullopt},
                                     {"x", std::nullopt},
                                     {"99999999999999999999", std::nullopt}}) {
    SCOPED_TRACE(text);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((sdk::RemoteValue{text, ValueSource::Remote}.LongValue()), number);
  }
}

// At 64 frames a second, 0.5 s of real time is 32 frames; the task then ends and its
// continuation runs at the next pump.
TEST_F(LocalRemote, AFetchEndsAfterItsLatencyOfRealTime) {
  WriteConfig("{}");
  auto client = Client(FetchOutcome::Ok, 0.5);
  EXPECT_EQ(FramesUntilEnded(client.FetchAsync(120)), 33);
}

TEST_F(LocalRemote, EachOutcomeEndsTheFetchItsWay) {
  struct Case {
    const char* name;
    FetchOutcome outcome;
    // Null means that the row itself writes no file. The row with deep nesting is also null,
    // because its text is built in the loop.
    const char* file;
    TaskStatus status;
    const char* reason;
  };
  for (const Case& c : {Case{"faulted", FetchOutcome::Faulted, "{}", TaskStatus::Faulted, "set to fail"},
                        Case{"canceled", FetchOutcome::Canceled, "{}", TaskStatus::Canceled, ""},
                        Case{"never", FetchOutcome::Never, "{}", TaskStatus::Running, ""},
                        Case{"no file", FetchOutcome::Ok, nullptr, TaskStatus::Faulted, "cannot read"},
                        Case{"not JSON", FetchOutcome::Ok, "{\"AdDensity\": ", TaskStatus::Faulted, "is not JSON"},
                        Case{"no object", FetchOutcome::Ok, "[1, 2]", TaskStatus::Faulted, "no object"},
                        Case{"nested too deeply", FetchOutcome::Ok, nullptr, TaskStatus::Faulted, "nests deeper"}}) {
    SCOPED_TRACE(c.name);
    // The folder is shared by all rows, so the file of the row before must go, or the row without
    // a file would read it. Removing a file that does not exist is no error here.
    std::filesystem::remove(folder.File("remote_config.json"));
    if (c.file) WriteConfig(c.file);
    // 100000 nested arrays are well-formed JSON, so this row shows that depth alone ends the fetch
    // as a fault, with a reason of its own.
    if (std::string(c.name) == "nested too deeply")
      WriteConfig("{\"AdDensity\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    auto client = Client(c.outcome);
    const Task fetch = client.FetchAsync(120);
    (void)FramesUntilEnded(fetch, 20);
    // The wait above stops after 20 frames, which is ample at a latency of 0 and keeps the row
    // that never ends short; its task is still Running here.
    EXPECT_EQ(fetch.Status(), c.status);
    EXPECT_NE(fetch.ToString().find(c.reason), std::string::npos) << fetch.ToString();
    // What was active before stays active.
    (void)client.SetDefaultsAsync({{"LatestVersion", "15"}});
    (void)client.ActivateAsync();
    // Activating after a fetch that brought nothing must not disturb the defaults, whichever way
    // the fetch ended.
    EXPECT_EQ(client.GetValue("LatestVersion").text, "15");
  }
}

}  // namespace
