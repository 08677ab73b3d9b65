#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Placeholder until the remote configuration lands: compiled-in defaults only.
struct LevelConfig {
  int ID = 0;
  int MoveCount = 0;
  int GoldAmount = 0;
};

class RemoteManager : public engine::Component {
 public:
  [[nodiscard]] static RemoteManager* Instance() noexcept { return _instance.Get(); }
  std::vector<LevelConfig> levelConfigs;
  [[nodiscard]] std::optional<LevelConfig> GetLevelConfig(int id) const {
    for (const auto& config : levelConfigs)
      if (config.ID == id) return config;
    return std::nullopt;
  }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<RemoteManager> _instance;
};
