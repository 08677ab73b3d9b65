/*
 * Runs the whole game without a window on a test data folder and checks what its state report
 * shows and what reaches the disk. Tests drive it with script lines, change the save record or the
 * preferences in memory, and compare the JSON state or the files. The record appears only with the
 * game scene, so tests boot and run a frame before touching it. The last test steps a Game by
 * hand, with the environment variables for the data folder cleared.
 */
#include "app/Game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "core/save/DataManager.h"
#include "core/save/SaveFile.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Data::DataManager;

class GameTest : public testing::Test {
 protected:
  GameTest() : frontEnd(Settings(data), 60), runner(frontEnd, app::ScriptCommands::Default(), out, err) {
    // A constructor cannot use ASSERT_TRUE, which returns from its function, so a failed boot is
    // recorded but does not stop the test.
    EXPECT_TRUE(frontEnd.Boot());
  }

  // Static because it is called from the initialiser list, before the fixture is complete. The
  // fixed seed keeps runs repeatable.
  static app::GameSettings Settings(const testing_support::TestDataFolder& folder) {
    app::GameSettings settings;
    settings.seed = 1;
    settings.dataDir = folder.Path();
    return settings;
  }
  void Run(const std::string& line) { ASSERT_TRUE(runner.RunLine(line)) << line; }
  [[nodiscard]] app::Json State() { return frontEnd.GetGame().State(); }
  [[nodiscard]] std::string SavePath() const { return Managers::Data::SaveFilePath(data.Path()); }
  [[nodiscard]] int GoldOnFile() const {
    const auto read = Managers::Data::ReadSaveFile(SavePath());
    // -1 means that no save could be read, which keeps that case apart from a saved amount of 0.
    return read.save ? read.save->GoldAmount() : -1;
  }
  [[nodiscard]] std::string PreferencesOnFile() const {
    return testing_support::ReadText(storage::PreferenceStore::PathIn(data.Path()));
  }

  // The order matters: the front end is constructed from the folder's path, and the runner from
  // the front end and both streams. Destruction goes the other way, so the folder outlasts the
  // game that writes to it.
  testing_support::TestDataFolder data;
  headless::HeadlessFrontEnd frontEnd;
  std::ostringstream out, err;
  app::ScriptRunner runner;
};

TEST_F(GameTest, StateShowsTheRecordInMemoryAndTheSetPreferences) {
  EXPECT_TRUE(State()["save"].is_null()) << "before the game scene";
  Run("boot");
  Run("frames 1");
  const app::Json state = State();
  EXPECT_EQ(state["scene"], 1);
  const app::Json& save = state["save"];
  EXPECT_EQ(save["Version"], DataManager::kBuildVersion);
  EXPECT_EQ(save["CurrentStage"], 0);
  ASSERT_EQ(save["StageData"].size(), 3u);
  EXPECT_EQ(save["StageData"][1],
            app::Json::parse(R"({"InstantLevelNumber":0,"KissCountOnStage":0,"Finished":false,"Locked":true})"));
  EXPECT_EQ(save["HeartCount"], 5);
  EXPECT_TRUE(save["NextHeartTimeInfo"].is_string()) << "the lives start-up stamped the period";

  // Nothing is flushed before the next state, which therefore has to show the preferences held in
  // memory.
  frontEnd.GetGame().Preferences().SetString("language", "tr");
  // The first launch wrote the settings' defaults.
  EXPECT_EQ(
      State()["prefs"],
      app::Json::parse(
          R"({"colorblind":0,"language":"tr","music":1,"newDataManager":1,"personalized_ads":1,"sound":1,"vibration":1})"));
}

// The boot scene's loader, the remote values, and each analytics report once: in the first state
// after it was made.
TEST_F(GameTest, StateTellsTheBootTheRemoteValuesAndTheReportsSinceTheLastState) {
  Run("frames 1");
  // Taking a state also uses up its analytics reports. The three checked below must be gone from
  // the state after the boot, whose list is empty.
  const app::Json booting = State();
  EXPECT_EQ(booting["scene"], 0);
  EXPECT_EQ(booting["boot"], app::Json::parse(R"({"loadingText":null,"progress":null})")) << "no loading screen";
  EXPECT_EQ(booting["remote"]["complete"], false);
  EXPECT_EQ(booting["analytics"], app::Json::parse(R"([{"kind":"session_start","name":"","params":[]},
      {"kind":"collection","name":"enabled","params":[]},{"kind":"event","name":"app_open","params":[]}])"));
  Run("boot");
  const app::Json booted = State();
  EXPECT_TRUE(booted["boot"].is_null());
  EXPECT_EQ(booted["remote"], app::Json::parse(R"({"complete":true,"LevelConfigs":0,
      "AdDensity":{"minutes":1,"count":3,"firstBlockMinutes":1},"LatestVersion":15})"));
  EXPECT_EQ(booted["analytics"], app::Json::array());
}

TEST_F(GameTest, PausingSavesTheRecordAndThePreferences) {
  Run("boot");
  Run("frames 1");
  DataManager::Instance()->UserData()->SetGoldAmount(321);
  frontEnd.GetGame().Preferences().SetString("language", "en");

  // Read after both changes but before any pause, so the file still holds what start-up wrote.
  const std::string flushedAtStart = PreferencesOnFile();
  Run("pause off");
  // 0 and not -1: start-up has already written a save, and the new amount of 321 has not reached
  // it.
  EXPECT_EQ(GoldOnFile(), 0);
  EXPECT_EQ(PreferencesOnFile(), flushedAtStart) << "coming back to the foreground writes nothing";

  Run("pause on");
  EXPECT_EQ(GoldOnFile(), 321);
  EXPECT_NE(PreferencesOnFile().find("\"language\": \"en\""), std::string::npos) << PreferencesOnFile();
}

TEST_F(GameTest, QuittingSavesTheRecordAndThePreferences) {
  Run("boot");
  Run("frames 1");
  DataManager::Instance()->UserData()->SetGoldAmount(654);
  frontEnd.GetGame().Shutdown();
  EXPECT_EQ(GoldOnFile(), 654);
  // This test sets no preference of its own, so it looks for one that start-up stores.
  EXPECT_NE(PreferencesOnFile().find("\"newDataManager\": 1"), std::string::npos) << PreferencesOnFile();
}

// Clears an environment variable for its lifetime.
class WithoutVariable {
 public:
  explicit WithoutVariable(const char* name) : _name(name) {
    // The value is copied into a string because the pointer from getenv may not survive the
    // unsetenv that follows.
    if (const char* value = std::getenv(name)) _saved = value;
    ::unsetenv(name);
  }
  ~WithoutVariable() {
    // A variable that did not exist before stays unset; it is not brought back as an empty one.
    if (_saved) ::setenv(_name, _saved->c_str(), 1);
  }
  WithoutVariable(const WithoutVariable&) = delete;
  WithoutVariable& operator=(const WithoutVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* _name;
  std::optional<std::string> _saved;
};

TEST(GameWithoutDataFolder, ComplainsAndKeepsPlayingInMemory) {
  // Declared outside the inner block, so the variables come back only after the game in it has
  // been destroyed.
  const WithoutVariable dataDir("VELMORA_DATA_DIR"), home("HOME"), dataHome("XDG_DATA_HOME");
  {
    // Declared before the game and so destroyed after it, which lets it catch messages from the
    // shutdown too.
    testing_support::LogCapture log{"no data folder", "the persistent data path is not set"};
    app::Game game(app::GameSettings{});
    ASSERT_TRUE(game.Boot());
    // At most 60 steps of 1/60 s, one second of game time, so a boot that never arrives fails the
    // checks below and does not hang.
    for (int frame = 0; frame < 60 && game.World().ActiveSceneIndex() != 1; ++frame) game.Step(1.0 / 60);
    game.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no data folder"));
    ASSERT_NE(DataManager::Instance(), nullptr);
    EXPECT_TRUE(DataManager::Instance()->UserData());
    game.Shutdown();
  }
}

}  // namespace
