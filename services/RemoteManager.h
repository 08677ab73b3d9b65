#pragma once

#include <optional>
#include <vector>

#include "gameplay/features/PowerUpType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "services/ads/Density.h"

namespace Managers {

// The values the remote configuration may change: per-level moves and gold, the amounts of
// first-of-their-kind power-up gifts, the interstitial pacing and the latest data version. It
// holds the compiled-in defaults of the four keys ("LevelConfigs" and "PowerUpConfigs" empty,
// "AdDensity" {1, 3, 1}, "LatestVersion" 15) until remote values replace them. One manager lives
// for the whole run; a second one removes its own object.
//
// Once a run, before its first frame, it registers the defaults with the client, fetches with a
// 2-minute cache expiry, activates, reads the four keys and marks itself complete. A 10-second
// time-out in game time, armed when the fetch starts, marks it complete with the values it holds
// then; a fetch that ends later is still activated and read. The registration has a time-out of
// its own, so a client that never ends it cannot hold the boot for ever.
class RemoteManager : public engine::Component {
 public:
  static constexpr double kTimeOutSeconds = 10;
  static constexpr double kCacheExpirySeconds = 120;

  // A level's overrides; 0 or less keeps the level's own value.
  struct LevelConfig {
    int ID = 0;
    int MoveCount = 0;
    int GoldAmount = 0;

    friend bool operator==(const LevelConfig&, const LevelConfig&) = default;
  };
  // The amount of a power-up gift that is the first of its kind.
  struct PowerUpConfig {
    PowerUp::PowerUpType Type = PowerUp::PowerUpType::CupidArrow;
    int Amount = 0;

    friend bool operator==(const PowerUpConfig&, const PowerUpConfig&) = default;
  };

  // Whether the save's data version is at least LatestVersion.
  static inline bool IsUpToDateVersion = true;

  [[nodiscard]] static RemoteManager* Instance() noexcept { return _instance.Get(); }

  [[nodiscard]] int LatestVersion() const noexcept { return _latestVersion; }
  void SetLatestVersion(int version) noexcept { _latestVersion = version; }
  // Absent (not only empty) when the remote text is the JSON literal null.
  [[nodiscard]] const std::optional<std::vector<LevelConfig>>& LevelConfigs() const noexcept { return _levelConfigs; }
  void SetLevelConfigs(std::optional<std::vector<LevelConfig>> configs) { _levelConfigs = std::move(configs); }
  [[nodiscard]] const std::optional<std::vector<PowerUpConfig>>& PowerUpConfigs() const noexcept {
    return _powerUpConfigs;
  }
  void SetPowerUpConfigs(std::optional<std::vector<PowerUpConfig>> configs) { _powerUpConfigs = std::move(configs); }
  [[nodiscard]] AdPack::Density AdDensity() const noexcept { return _adDensity; }
  void SetAdDensity(AdPack::Density density) noexcept { _adDensity = density; }

  // The first entry for the level id, or none.
  [[nodiscard]] std::optional<LevelConfig> GetLevelConfig(int id) const;
  // The first entry for the power-up kind, or none.
  [[nodiscard]] std::optional<PowerUpConfig> GetPowerUpConfig(PowerUp::PowerUpType type) const;

  // The defaults registered with the client, in this order: "LatestVersion", "LevelConfigs",
  // "PowerUpConfigs", "AdDensity", each as its value text.
  [[nodiscard]] sdk::RemoteDefaults GetDefaults() const;
  // For a caller to wait on: ends one frame after the manager is complete, logging each frame it
  // waits.
  [[nodiscard]] engine::Routine Wait();
  [[nodiscard]] bool IsCompleted() const noexcept { return _isCompleted; }

  // Becomes the live manager, kept across scene loads, unless one already lives.
  void Singleton();

 protected:
  void OnCreate() override { Singleton(); }
  void OnStart() override;

 private:
  engine::Routine StartFetch();
  void FetchDataAsync();
  void FetchComplete(const sdk::Task& task);
  engine::Routine Do();
  engine::Routine TimeOut(double second, std::string source);
  void GetDataFromRemote();
  static engine::Routine TaskWorking(sdk::Task task);

  static inline engine::Ref<RemoteManager> _instance;
  bool _isCompleted = false;
  engine::RoutineHandle timeOut;
  int _latestVersion = 15;
  std::optional<std::vector<LevelConfig>> _levelConfigs = std::vector<LevelConfig>{};
  std::optional<std::vector<PowerUpConfig>> _powerUpConfigs = std::vector<PowerUpConfig>{};
  AdPack::Density _adDensity{1, 3, 1};
};

}  // namespace Managers
