#pragma once

#include <optional>
#include <vector>

#include "gameplay/features/PowerUpType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "services/ads/Density.h"

namespace Managers {

// The values the remote configuration may change: per-level moves and gold, the amounts of
// first-of-their-kind power-up gifts, the interstitial pacing and the latest data version. It
// holds the compiled-in defaults of the four keys ("LevelConfigs" and "PowerUpConfigs" empty,
// "AdDensity" {1, 3, 1}, "LatestVersion" 15) until remote values replace them. One manager lives
// for the whole run; a second one removes its own object.
class RemoteManager : public engine::Component {
 public:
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

  // Becomes the live manager, kept across scene loads, unless one already lives.
  void Singleton();

 protected:
  void OnCreate() override { Singleton(); }

 private:
  static inline engine::Ref<RemoteManager> _instance;
  int _latestVersion = 15;
  std::optional<std::vector<LevelConfig>> _levelConfigs = std::vector<LevelConfig>{};
  std::optional<std::vector<PowerUpConfig>> _powerUpConfigs = std::vector<PowerUpConfig>{};
  AdPack::Density _adDensity{1, 3, 1};
};

}  // namespace Managers
