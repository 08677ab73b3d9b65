#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "screens/InGameCanvasController.h"

namespace Managers::Canvases {

// The screen switcher, and the way gameplay reaches the screens.
class CanvasManager : public engine::Component {
 public:
  [[nodiscard]] static CanvasManager* Instance() noexcept { return _instance.Get(); }

  InGameCanvasController* inGameCanvasController = nullptr;

  // The in-game display, when a screen switcher holds one.
  [[nodiscard]] static InGameCanvasController* InGame() noexcept {
    return Instance() ? Instance()->inGameCanvasController : nullptr;
  }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<CanvasManager> _instance;
};

}  // namespace Managers::Canvases
