#pragma once

#include "screens/CanvasController.h"

namespace Managers::Canvases {

// The loading screen: open and close only, so far.
class MainMenuCanvasController : public CanvasController {
 protected:
  void SpecialEnabling() override {}
  void SpecialDisabling() override {}
};

}  // namespace Managers::Canvases
