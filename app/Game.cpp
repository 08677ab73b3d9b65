/*
 * Holds one running game together: settings, data folder, preferences, world, remote
 * configuration, analytics and state report. The constructor wires these up and registers the
 * state sections, Boot loads content, texts and scenes and enters scene 0, and Shutdown asks the
 * world to quit. The report holds functions, not values: a section reads its source when a state
 * is taken, so one registered before Boot answers with null or empty values until that source
 * exists.
 */
#include "app/Game.h"

#include "platform/engine/Localization.h"

#include <chrono>
#include <cstdio>
#include <variant>

#include "app/BoardState.h"
#include "app/ContentFolder.h"
#include "app/FeatureState.h"
#include "app/PlayState.h"
#include "app/Scenes.h"
#include "app/ScreenState.h"
#include "app/SettingsState.h"
#include "core/save/DataManager.h"
#include "gameplay/level/content/ContentLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "screens/boot/MainMenuCanvasController.h"
#include "services/RemoteManager.h"
#include "services/RewardedAd.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAd.h"

namespace app {
namespace {

// A folder that cannot be had is logged and becomes an empty string, not an error, so the game
// still starts. Later code reads empty as "no folder": the preferences get no path, analytics stay
// in memory and no remote file is looked for there.
std::string DataFolderFor(const GameSettings& settings) {
  auto folder = storage::ResolveDataFolder(settings.dataDir);
  if (!folder) {
    engine::Log::Error(folder.GetError().message + "; nothing is kept between runs");
    return {};
  }
  return *folder;
}

Json SaveState(const Managers::Data::UserSave& save) {
  Json stages = Json::array();
  for (const auto& stage : save.UserLevelData().StageData) {
    Json entry = Json::object();
    entry["InstantLevelNumber"] = stage.InstantLevelNumber;
    entry["KissCountOnStage"] = stage.KissCountOnStage;
    entry["Finished"] = stage.Finished;
    entry["Locked"] = stage.Locked;
    stages.push_back(std::move(entry));
  }
  Json state = Json::object();
  state["Version"] = save.Version();
  state["CurrentStage"] = save.UserLevelData().CurrentStage;
  state["StageData"] = std::move(stages);
  state["shuffleCount"] = save.UserPowerUpData().shuffleCount;
  state["cupidArrowCount"] = save.UserPowerUpData().cupidArrowCount;
  state["sealCount"] = save.UserPowerUpData().sealCount;
  state["HeartCount"] = save.HeartCount();
  state["GoldAmount"] = save.GoldAmount();
  state["NextHeartTimeInfo"] = save.NextHeartTimeInfo() ? Json(*save.NextHeartTimeInfo()) : Json(nullptr);
  return state;
}

// A wall-clock time as the state shows it, rounded up to the millisecond so a moment the game
// waits for is never shown before it comes.
std::string StateTime(engine::LocalTime time) {
  // A moment at 10:00:00.0004 is shown as .001; cutting it off would show .000, and a script
  // waiting for that time would act before the game does.
  return engine::IsoLocalTime(std::chrono::ceil<std::chrono::milliseconds>(time));
}

}  // namespace

// Later members use earlier ones: the folder needs the settings, the preferences need the folder,
// and the remote client needs both and the world's main thread. Members are initialised in the
// order the class declares them, whatever the order here, so the declarations must keep this
// sequence.
Game::Game(GameSettings settings)
    : _settings(std::move(settings)),
      _dataFolder(DataFolderFor(_settings)),
      _preferences(std::make_unique<storage::PreferenceStore>(
          _dataFolder.empty() ? std::string() : storage::PreferenceStore::PathIn(_dataFolder))),
      _currentPreferences(std::make_unique<storage::ScopedCurrentPreferenceStore>(*_preferences)),
      _world(_settings.world),
      _remoteClient(std::make_unique<sdk::LocalRemoteConfigClient>(RemoteSettings(), _world.MainThread())),
      _currentRemoteClient(std::make_unique<sdk::ScopedRemoteConfigClient>(*_remoteClient)) {
  storage::SetPersistentDataPath(_dataFolder);
  _world.SeedRandom(_settings.seed);
  ConnectAnalytics();
  SavePreferencesWithTheApplication();
  AddBaseState();
  AddPlayerDataState();
  AddServicesState();
}

Game::~Game() = default;

// Without a data folder both back ends report to _recentReports alone. With one, each gets a file
// such as analytics/game.jsonl and a tee that feeds both the file and _recentReports, so the state
// shows the records either way. _analyticsSinks owns the sinks through unique_ptr, so references
// handed out stay valid while it grows.
void Game::ConnectAnalytics() {
  const auto sinkFor = [this](const char* file) -> sdk::IAnalyticsSink& {
    if (_dataFolder.empty()) return _recentReports;
    auto& written = *_analyticsSinks.emplace_back(std::make_unique<sdk::JsonLinesFile>(
        storage::JoinPath(storage::JoinPath(_dataFolder, "analytics"), file), [this] { return _world.Wall().Now(); }));
    return *_analyticsSinks.emplace_back(std::make_unique<sdk::AnalyticsTee>(written, _recentReports));
  };
  _productAnalytics = std::make_unique<sdk::LocalProductAnalytics>(sinkFor("product.jsonl"), _world.MainThread());
  _gameAnalytics = std::make_unique<sdk::LocalGameAnalytics>(sinkFor("game.jsonl"));
  _currentAnalytics = std::make_unique<sdk::ScopedAnalyticsBackends>(*_productAnalytics, *_gameAnalytics);
}

// A file named in the settings wins and is taken as given; next comes remote_config.json in the
// data folder; with neither, no path is set. The constructor calls this from its initialiser list,
// so it may use only _settings and _dataFolder, which are ready by then.
sdk::LocalRemoteConfigSettings Game::RemoteSettings() const {
  sdk::LocalRemoteConfigSettings remote;
  if (_settings.boot.remoteFile) {
    remote.path = *_settings.boot.remoteFile;
  } else if (!_dataFolder.empty()) {
    const std::string inData = storage::JoinPath(_dataFolder, "remote_config.json");
    // Having no file is a normal case and stays silent; something else under that name, such as a
    // folder, gets a warning.
    if (storage::FileExists(inData)) remote.path = inData;
    else if (storage::IsOtherThanRegularFile(inData))
      engine::Log::Warning(inData + " is not a regular file; the remote values keep their defaults");
  }
  remote.latencySeconds = _settings.boot.remoteLatencySeconds;
  remote.outcome = _settings.boot.remoteOutcome;
  return remote;
}

// Content and text errors return at once, before a scene is registered. The texts are loaded
// before the language selection is restored, and _content is filled before RegisterScenes, which
// receives it as shared and const. Scene 0 comes last because it has to be registered first.
engine::Status Game::Boot() {
  const std::filesystem::path folder = ResolveContentFolder(_settings.contentDir);
  auto content = Managers::Level::ContentLoader::Load(folder);
  if (!content) return content.GetError();
  if (auto texts = engine::Localization::LoadTables(folder / "loc"); !texts) return texts.GetError();
  engine::Localization::RestoreSelection();
  _content = std::make_shared<const Managers::Level::ContentSet>(std::move(*content));
  RegisterScenes(_world, _content, _ads, _settings.boot.loader, _settings.developer);
  return _world.LoadScene(0);
}

void Game::Shutdown() { _world.Quit(); }

// As platform preference stores do: what changed is written when the application goes to the
// background (a phone may end it there without another word) and when it quits normally.
void Game::SavePreferencesWithTheApplication() {
  // Only going into the pause writes; a call with false, on return, does nothing.
  _world.PauseChanged.Add(engine::Callback<bool>::Bind(this, 0, [this](bool paused) {
    if (paused) static_cast<void>(_preferences->Save());
  }));
  _world.Quitting.Add(engine::Callback<>::Bind(this, 1, [this] { static_cast<void>(_preferences->Save()); }));
}

// The entries run when a state is taken, not here. Their lambdas hold this, so the Game must stay
// at its address while the report is in use.
void Game::AddBaseState() {
  _report.Add("frame", [this] { return Json(_world.Time().FrameCount()); });
  _report.Add("gameTime", [this] { return Json(_world.Time().GameTime()); });
  _report.Add("realTime", [this] { return Json(_world.Time().RealTime()); });
  _report.Add("wallClock", [this] { return Json(StateTime(_world.Wall().Now())); });
  _report.Add("timeScale", [this] { return Json(_world.Time().TimeScale()); });
  _report.Add("scene", [this] { return Json(_world.ActiveSceneIndex()); });
  _report.Add("roots", [this] {
    Json roots = Json::array();
    // Leaves out roots that are switched off or waiting to be destroyed, which the world may still
    // list.
    for (const auto* root : _world.Roots())
      if (root->ActiveSelf() && !root->IsPendingDestroy()) roots.push_back(root->Name());
    return roots;
  });
  _report.Add("content", [this] {
    Json stages = Json::array();
    // Until Boot has loaded the content, the list of stages is empty rather than null.
    if (_content)
      for (const auto& stage : _content->stages) {
        Json levels = Json::array();
        for (const auto& level : stage.levelData)
          levels.push_back({{"levelID", level.levelID}, {"rounds", level.rounds.size()}});
        stages.push_back({{"stageName", stage.stageName}, {"levels", std::move(levels)}});
      }
    return Json{{"stages", std::move(stages)}};
  });
  _report.Add("board", &BoardState);
  _report.Add("level", &LevelState);
  _report.Add("screens", &ScreensState);
  _report.Add("sounds", &SoundsState);
  _report.Add("powerUps", &PowerUpsState);
  _report.Add("ui", &UiState);
  _report.Add("stage", &StageState);
  _report.Add("filter", &FilterState);
  _report.Add("audio", &AudioState);
  _report.Add("camera", &CameraState);
  _report.Add("settings", &SettingsState);
  _report.Add("event", &EventState);
  _report.Add("tutorial", &TutorialState);
  _report.Add("debug", &DebugState);
  _report.Add("log", [this] { return _notes->Take(); });
}

void Game::AddPlayerDataState() {
  // The in-memory record, which may be ahead of the file until the next save point.
  _report.Add("save", [] {
    const auto* data = Managers::Data::DataManager::Instance();
    return data != nullptr && data->UserData() ? SaveState(*data->UserData()) : Json(nullptr);
  });
  _report.Add("prefs", [this] {
    Json prefs = Json::object();
    for (const auto& [key, value] : _preferences->Entries()) {
      const std::string& name = key;  // clang before 16 cannot capture a structured binding
      // Each value goes in with the type the variant holds, so a number stays a number and a text
      // stays a text.
      std::visit([&prefs, &name](const auto& stored) { prefs[name] = stored; }, value);
    }
    return prefs;
  });
}

}  // namespace app

namespace app {

void Game::AddServicesState() {
  _report.Add("ads", [this] {
    // Either singleton may be missing: its flags then read false, its state "none" and its time
    // null. The interstitial is reached through the manager, so without a manager it reads "none"
    // too.
    const auto* manager = AdPack::AdManager::Instance();
    const auto* rewarded = AdPack::RewardedAd::Instance();
    const auto* interstitial = manager ? manager->Interstitial() : nullptr;
    const auto nextInterstitialAt = interstitial ? interstitial->NextShowAt() : std::nullopt;
    // Lets consent tell a stored answer from none: without the key it is null, not a default
    // number.
    const auto* prefs = storage::PreferenceStore::Current();
    return Json{{"focus", manager && manager->FocusHeld()},
                {"restorePending", manager && manager->RestorePending()},
                {"rewarded", rewarded ? AdPack::RewardedAd::StateName(rewarded->GetState()) : "none"},
                {"interstitial", interstitial ? AdPack::InterstitialAd::StateName(interstitial->GetState()) : "none"},
                {"nextInterstitialAt", nextInterstitialAt ? Json(StateTime(*nextInterstitialAt)) : Json(nullptr)},
                {"consent", prefs && prefs->HasKey(AdPack::AdManager::kConsentKey)
                                ? Json(prefs->GetInt(AdPack::AdManager::kConsentKey))
                                : Json(nullptr)},
                {"showing", _ads.CurrentShow() ? Json(_ads.CurrentShow()->remainingSeconds) : Json(nullptr)}};
  });
  _report.Add("remote", [] {
    const auto* remote = Managers::RemoteManager::Instance();
    if (!remote) return Json(nullptr);
    const auto density = remote->AdDensity();
    // A null count means that no level configuration is held; an empty one would show 0.
    const auto& levels = remote->LevelConfigs();
    return Json{
        {"complete", remote->IsCompleted()},
        {"LevelConfigs", levels ? Json(levels->size()) : Json(nullptr)},
        {"AdDensity",
         {{"minutes", density.minutes}, {"count", density.count}, {"firstBlockMinutes", density.firstBlockMinutes}}},
        {"LatestVersion", remote->LatestVersion()}};
  });
  // The reports since the previous state, both back ends in the order they were made.
  _report.Add("analytics", [this] {
    // Taking the records empties the buffer, so a second state straight after shows none of them
    // again. The files, where there is a data folder, are written separately.
    Json reports = Json::array();
    for (const sdk::AnalyticsRecord& record : _recentReports.Take())
      reports.push_back({{"kind", record.kind}, {"name", record.name}, {"params", sdk::ParamsJson(record.params)}});
    return reports;
  });
  _report.Add("boot", [this] {
    // Three answers: null outside scene 0, an object with null fields while the menu screen is not
    // there, and the text and progress once it is.
    if (_world.ActiveSceneIndex() != 0) return Json(nullptr);
    const auto* screen = _world.FindFirst<Managers::Canvases::MainMenuCanvasController>();
    if (!screen) return Json{{"loadingText", nullptr}, {"progress", nullptr}};
    return Json{{"loadingText", screen->loadingText ? Json(screen->loadingText->text) : Json(nullptr)},
                {"progress", screen->Progress()}};
  });
}

}  // namespace app
