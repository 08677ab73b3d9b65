#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "app/StateLog.h"
#include "app/StateReport.h"
#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/Result.h"
#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsBackends.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/LocalRemoteConfigClient.h"
#include "platform/sdk/SimAdNetwork.h"
#include "platform/storage/PreferenceStore.h"

namespace app {

struct GameSettings {
  std::uint64_t seed = 0;
  std::optional<std::string> dataDir;
  std::optional<std::string> contentDir;
  bool developer = false;  // the game scene carries the developer panel
  engine::WorldSettings world;
  BootOptions boot;
};

// The composition root: the data folder and the preference store, one world with the game's
// scenes, and the state report over it. The front ends own the loop and call `Step`.
class Game {
 public:
  explicit Game(GameSettings settings);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Loads and checks the content, registers the scenes and loads scene 0. Nothing plays when the
  // content is bad: the error names the file, the JSON path and the reason.
  [[nodiscard]] engine::Status Boot();
  void Step(double realDelta) {
    _world.Step(realDelta);
    _ads.Tick(_world.Time().RealTime());
  }
  // Runs the quit hooks (saves what platform stores save on quit).
  void Shutdown();

  // The folder everything kept between runs lives in; empty when none could be found.
  [[nodiscard]] const std::string& DataFolder() const noexcept { return _dataFolder; }
  [[nodiscard]] storage::PreferenceStore& Preferences() noexcept { return *_preferences; }

  [[nodiscard]] engine::World& World() noexcept { return _world; }
  // Where the window's mouse and touches and the script's presses are routed, one press state
  // for them all.
  [[nodiscard]] engine::PointerRouter& Pointers() noexcept { return _pointers; }
  [[nodiscard]] sdk::SimAdNetwork& Ads() noexcept { return _ads; }
  [[nodiscard]] StateReport& Report() noexcept { return _report; }
  // What the next state line's "log" section shows.
  [[nodiscard]] StateLog& Notes() noexcept { return *_notes; }
  [[nodiscard]] Json State() const { return _report.Build(); }
  [[nodiscard]] const GameSettings& Settings() const noexcept { return _settings; }
  [[nodiscard]] const Managers::Level::ContentSet& Content() const noexcept { return *_content; }

 private:
  void AddBaseState();
  void AddPlayerDataState();
  void AddServicesState();
  [[nodiscard]] sdk::LocalRemoteConfigSettings RemoteSettings() const;
  void ConnectAnalytics();
  void SavePreferencesWithTheApplication();

  GameSettings _settings;
  std::shared_ptr<const Managers::Level::ContentSet> _content;
  std::string _dataFolder;
  // Declared before the world: the store outlives the world's teardown.
  std::unique_ptr<storage::PreferenceStore> _preferences;
  std::unique_ptr<storage::ScopedCurrentPreferenceStore> _currentPreferences;
  // Before the world: input posted to the world may still hold it.
  std::unique_ptr<StateLog> _notes = std::make_unique<StateLog>();
  // Before the world: the ad components hold it until the world's teardown.
  sdk::SimAdNetwork _ads;
  engine::World _world;
  // After the world: its presses hold handles to the world's objects.
  engine::PointerRouter _pointers;
  // After the world: its workers post to the world's queue, and are joined before it goes.
  std::unique_ptr<sdk::LocalRemoteConfigClient> _remoteClient;
  std::unique_ptr<sdk::ScopedRemoteConfigClient> _currentRemoteClient;
  // Each back end writes its file in the data folder ("analytics/product.jsonl" and
  // "analytics/game.jsonl") and hands its reports to the recorder the state reads.
  sdk::AnalyticsRecorder _recentReports{1000};
  std::vector<std::unique_ptr<sdk::IAnalyticsSink>> _analyticsSinks;
  std::unique_ptr<sdk::LocalProductAnalytics> _productAnalytics;
  std::unique_ptr<sdk::LocalGameAnalytics> _gameAnalytics;
  std::unique_ptr<sdk::ScopedAnalyticsBackends> _currentAnalytics;
  StateReport _report;
};

}  // namespace app
