#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Managers {

// The developer panel's switches.
class DebugManager : public engine::Component {
 public:
  [[nodiscard]] static DebugManager* Instance() noexcept { return _instance.Get(); }

  bool IsMainPaperBagMode = true;
  bool MultiFallInLoves = true;
  bool TwoTimesIce = false;
  bool FallInLovesCanMakeOthersToo = false;  // nothing reads it
  bool UnlimitedHealth = false;
  bool FastGame = false;

  // The switches with no panel in the scene read as their defaults.
  [[nodiscard]] static bool TwoTimesIceOn() noexcept { return Instance() && Instance()->TwoTimesIce; }
  [[nodiscard]] static bool FastGameOn() noexcept { return Instance() && Instance()->FastGame; }
  [[nodiscard]] static bool MultiFallInLovesOn() noexcept { return !Instance() || Instance()->MultiFallInLoves; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<DebugManager> _instance;
};

}  // namespace Managers
