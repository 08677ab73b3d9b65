#pragma once

#include "platform/engine/Component.h"
#include "screens/CanvasType.h"

namespace Managers::Canvases {

// A full screen. Opening plays the menu sound, shows the screen's object and runs its own set-up;
// closing runs its tidy-up and hides it.
class CanvasController : public engine::Component {
 public:
  CanvasType canvasType = CanvasType::Stage;
  bool IsEnabled = false;

  void EnableCanvas();
  void DisableCanvas();

 protected:
  virtual void SpecialEnabling() = 0;
  virtual void SpecialDisabling() = 0;
};

}  // namespace Managers::Canvases
