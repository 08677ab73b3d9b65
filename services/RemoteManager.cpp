/*
 * Fetches the remote configuration once at start and keeps the resulting values for the game to
 * read. The chain runs from registering the defaults to fetching, activating and reading, with
 * timeOut guarding first the registration and then the fetch. A failed step is logged and the
 * chain goes on, so the manager still reaches _isCompleted, which is what callers of Wait look
 * for. Values that cannot be read keep what they held before.
 */
#include "services/RemoteManager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/ZoppEventManager.h"
#include "core/save/DataManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "services/remote/ExtensionMethodsForRemote.h"

namespace Managers {
namespace {

using engine::Log;
using nlohmann::json;

std::string LevelConfigsText(const std::optional<std::vector<RemoteManager::LevelConfig>>& configs) {
  if (!configs) return "null";
  // The list must start as an array: a default json value is null, so an empty list would be
  // written as "null" rather than "[]" and would read as absent. One entry looks like
  // [{"GoldAmount":50,"ID":3,"MoveCount":20}], the library sorting the keys.
  json list = json::array();
  for (const auto& config : *configs)
    list.push_back({{"ID", config.ID}, {"MoveCount", config.MoveCount}, {"GoldAmount", config.GoldAmount}});
  return list.dump();
}

std::string PowerUpConfigsText(const std::optional<std::vector<RemoteManager::PowerUpConfig>>& configs) {
  if (!configs) return "null";
  json list = json::array();
  // The kind is written as its enum number, so renumbering PowerUpType changes what stored
  // configurations mean.
  for (const auto& config : *configs)
    list.push_back({{"Type", static_cast<int>(config.Type)}, {"Amount", config.Amount}});
  return list.dump();
}

// Reads one JSON key into its field; a value that does not read leaves the field as it is.
template <typename T>
void ReadJsonKey(const sdk::IRemoteConfigClient& client, const char* key, T& field) {
  auto read = ExtensionMethodsForRemote::JsonValueN<T>(client.GetValue(key));
  if (!read) {
    Log::Warning(std::string("Remote GetValue failed for ") + key);
    return;
  }
  field = std::move(*read);
}

}  // namespace

std::optional<RemoteManager::LevelConfig> RemoteManager::GetLevelConfig(int id) const {
  if (!_levelConfigs) return std::nullopt;
  const auto found = std::find_if(_levelConfigs->begin(), _levelConfigs->end(),
                                  [id](const LevelConfig& config) { return config.ID == id; });
  if (found == _levelConfigs->end()) return std::nullopt;
  // The caller gets a copy, which stays valid when a later read replaces the whole list.
  return *found;
}

std::optional<RemoteManager::PowerUpConfig> RemoteManager::GetPowerUpConfig(PowerUp::PowerUpType type) const {
  if (!_powerUpConfigs) return std::nullopt;
  const auto found = std::find_if(_powerUpConfigs->begin(), _powerUpConfigs->end(),
                                  [type](const PowerUpConfig& config) { return config.Type == type; });
  if (found == _powerUpConfigs->end()) return std::nullopt;
  return *found;
}

void RemoteManager::Singleton() {
  if (RemoteManager* live = _instance.Get(); live && live != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  _instance = this;
  GetWorld().KeepAcrossLoads(GetObject());
}

sdk::RemoteDefaults RemoteManager::GetDefaults() const {
  const json density = {{"minutes", _adDensity.minutes},
                        {"count", _adDensity.count},
                        {"firstBlockMinutes", _adDensity.firstBlockMinutes}};
  // Built from the current fields, so it must run before remote values are read in. With the
  // starting values, "LatestVersion" is "15" and both lists are "[]".
  return {{"LatestVersion", std::to_string(_latestVersion)},
          {"LevelConfigs", LevelConfigsText(_levelConfigs)},
          {"PowerUpConfigs", PowerUpConfigsText(_powerUpConfigs)},
          {"AdDensity", density.dump()}};
}

void RemoteManager::OnStart() { StartRoutine(StartFetch()); }

engine::Routine RemoteManager::StartFetch() {
  const sdk::RemoteDefaults defaults = GetDefaults();
  Log::Info("RemoteManager: registering the defaults");
  sdk::IRemoteConfigClient* client = sdk::RemoteConfig::DefaultInstance();
  if (!client) {
    Log::Warning("RemoteManager: no remote-configuration client; the defaults stand");
    _isCompleted = true;
    co_return;
  }
  // Without this guard a registration that never ends would hold the boot for ever: the fetch's
  // own time-out is armed only once the registration has ended.
  timeOut = StartRoutine(TimeOut(kTimeOutSeconds, "Register Defaults"));
  co_await TaskWorking(client->SetDefaultsAsync(defaults));
  // The first guard is stopped before FetchDataAsync stores a new one in the same handle;
  // otherwise it would run on and could cut the fetch short.
  StopRoutine(timeOut);
  FetchDataAsync();
}

void RemoteManager::FetchDataAsync() {
  Log::Info("RemoteManager: fetching the remote values");
  timeOut = StartRoutine(TimeOut(kTimeOutSeconds, "Remote Fetch"));
  sdk::IRemoteConfigClient* client = sdk::RemoteConfig::DefaultInstance();
  const sdk::Task fetch = client->FetchAsync(kCacheExpirySeconds);
  // The continuation belongs to the task, not to this object's routines, so StopAllRoutines does
  // not remove it. The Ref covers a manager destroyed in the meantime.
  fetch.ContinueOnMainThread([self = engine::Ref<RemoteManager>(this)](const sdk::Task& task) {
    if (RemoteManager* manager = self.Get()) manager->FetchComplete(task);
  });
}

void RemoteManager::FetchComplete(const sdk::Task& task) {
  Log::Info("RemoteManager: the fetch has ended: " + task.ToString());
  if (task.IsCanceled() || task.IsFaulted()) Log::Error("FAIL => Remote Manager...");
  // Runs after a failed fetch too, so the values the client already holds are still activated and
  // read.
  StartRoutine(Do());
}

engine::Routine RemoteManager::Do() {
  if (sdk::IRemoteConfigClient* client = sdk::RemoteConfig::DefaultInstance())
    co_await TaskWorking(client->ActivateAsync());
  // Reading comes after activation, since fetched values take effect only then, and before the
  // event, so its listeners find the new values and a completed manager.
  GetDataFromRemote();
  Zopp::ZoppEventManager::TriggerEvent("OnCompletedFetch");
  co_await engine::NextFrame();
  StopRoutine(timeOut);
}

// The source is taken by value because the routine outlives the call; a reference to the caller's
// temporary text would dangle after the first wait.
engine::Routine RemoteManager::TimeOut(double second, std::string source) {
  co_await engine::WaitSeconds(second);
  Log::Error("TimeOut!! => " + source);
  // This routine is among those stopped; it runs on to its end, which has no further wait.
  StopAllRoutines();
  _isCompleted = true;
}

void RemoteManager::GetDataFromRemote() {
  Log::Info("RemoteManager: reading the remote values");
  const sdk::IRemoteConfigClient* client = sdk::RemoteConfig::DefaultInstance();
  if (client) {
    ReadJsonKey(*client, "LevelConfigs", _levelConfigs);
    ReadJsonKey(*client, "PowerUpConfigs", _powerUpConfigs);
    // The build's data version stands in for the save's: it is the version every save of this
    // build carries, and it is known before the game scene (and its save manager) exists.
    constexpr int buildVersion = Data::DataManager::kBuildVersion;
    if (const auto version = client->GetValue("LatestVersion").LongValue()) {
      // Keeps the low 32 bits instead of failing on a large number: 4294967311 becomes 15.
      _latestVersion = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*version)));
      IsUpToDateVersion = buildVersion >= _latestVersion;
    } else {
      // With no readable version the build counts as the latest, so a missing value cannot mark
      // the player as out of date.
      _latestVersion = buildVersion;
      IsUpToDateVersion = true;
    }
    ReadJsonKey(*client, "AdDensity", _adDensity);
  }
  Log::Info("RemoteManager Fetch => COMPLETED!");
  _isCompleted = true;
}

// Polls once a frame and takes the task by value, so the routine keeps its own copy. A failure is
// only logged, and the caller resumes as after a success.
engine::Routine RemoteManager::TaskWorking(sdk::Task task) {
  while (!task.IsCompleted()) co_await engine::NextFrame();
  if (task.IsFaulted() || task.IsCanceled()) Log::Error("task.IsFaulted || task.IsCanceled => " + task.ToString());
  co_await engine::NextFrame();
}

namespace {

// A free function holding a Ref, so the loop looks the manager up afresh and ends if it is
// destroyed; a member routine would go on using a dead object.
engine::Routine WaitFor(engine::Ref<RemoteManager> manager) {
  while (manager.Get() && !manager.Get()->IsCompleted()) {
    Log::Info("Waiting RemoteConfig");
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

}  // namespace

engine::Routine RemoteManager::Wait() { return WaitFor(engine::Ref<RemoteManager>(this)); }

}  // namespace Managers
