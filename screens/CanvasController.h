#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "screens/CanvasType.h"

namespace engine {
class UiCanvas;
}

namespace Managers::Canvases {

// A full screen. Opening plays the menu sound, shows the screen's object and runs its own set-up;
// closing runs its tidy-up and hides it.
class CanvasController : public engine::Component {
 public:
  CanvasType canvasType = CanvasType::Stage;
  bool IsEnabled = false;

  void EnableCanvas();
  void DisableCanvas();
  // A canvas of its own drawn over this screen (the lessons over play): it shows and takes presses
  // only while this screen is open, so any screen that replaces this one covers it too. Its
  // objects stay active meanwhile: what runs on them carries on, and it shows again as it was.
  void AddOverlay(engine::UiCanvas& overlay);

 protected:
  virtual void SpecialEnabling() = 0;
  virtual void SpecialDisabling() = 0;

 private:
  void ShowOverlays(bool shown);

  std::vector<engine::Ref<engine::UiCanvas>> _overlays;
};

}  // namespace Managers::Canvases
