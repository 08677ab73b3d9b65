#pragma once

#include "screens/CanvasController.h"

namespace Managers::Canvases {

// The settings screen, the colour-vision test and the loading screen: open and close only, so
// far.
class SettingsCanvasController : public CanvasController {
 protected:
  void SpecialEnabling() override {}
  void SpecialDisabling() override {}
};

class ColorBlindCanvasController : public CanvasController {
 protected:
  void SpecialEnabling() override {}
  void SpecialDisabling() override {}
};

class MainMenuCanvasController : public CanvasController {
 protected:
  void SpecialEnabling() override {}
  void SpecialDisabling() override {}
};

}  // namespace Managers::Canvases
