#include "services/RemoteManager.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace Managers {

std::optional<RemoteManager::LevelConfig> RemoteManager::GetLevelConfig(int id) const {
  if (!_levelConfigs) return std::nullopt;
  const auto found = std::find_if(_levelConfigs->begin(), _levelConfigs->end(),
                                  [id](const LevelConfig& config) { return config.ID == id; });
  if (found == _levelConfigs->end()) return std::nullopt;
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

}  // namespace Managers
