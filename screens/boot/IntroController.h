#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// The boot scene's loader that waits for the remote configuration: before its first frame it
// waits on `RemoteManager::Wait()` (which ends one frame after the manager completes, by fetched
// values or by its time-out) and then loads the game scene. With no manager in the scene it
// warns and loads at once. It starts the load once.
class IntroController : public engine::Component {
 public:
  int gameSceneIndex = 1;

  [[nodiscard]] bool LoadStarted() const noexcept { return _loadStarted; }

 protected:
  void OnStart() override;

 private:
  engine::Routine Boot();

  bool _loadStarted = false;
};
