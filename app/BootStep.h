#pragma once

#include "platform/engine/Component.h"

namespace app {

// PROVISIONAL: hands the boot scene over to the game scene at its first frame. The boot loader
// (with the loading screen and the remote-configuration wait) replaces it.
class BootStep : public engine::Component {
 public:
  int gameSceneIndex = 1;

 protected:
  void OnStart() override;
};

}  // namespace app
