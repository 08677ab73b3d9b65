#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"
#include "screens/CanvasType.h"

namespace Managers::Canvases {

// The colour-vision test: the player steps through the filter's modes over a test picture (the six
// member colours, each named) and returns to the settings screen.
class ColorBlindCanvasController : public CanvasController {
 public:
  engine::UiText* colorText = nullptr;
  engine::SceneObject* firstFrame = nullptr;
  engine::SceneObject* testFrame = nullptr;

  void ConfirmButtonPress();
  void ContinueButtonPress();
  void ColorButtonPress();
  void ColorTestButtonPress();

  void UpdateUI();
  // Stores both; nothing calls it.
  void SetData(CanvasType lastCanvas, bool isFirstOpen) noexcept {
    _lastCanvas = lastCanvas;
    _isFirstOpen = isFirstOpen;
  }
  // What the settings screen's test button sets before it asks for this screen.
  void PrepareFromSettings() noexcept {
    _isFirstOpen = false;
    _lastCanvas = CanvasType::InGame;
  }

  [[nodiscard]] int ColorNumber() const noexcept { return _colorNumber; }

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override;

 private:
  int _colorNumber = 0;
  bool _isFirstOpen = false;
  CanvasType _lastCanvas = CanvasType::Stage;  // written, never read
};

}  // namespace Managers::Canvases
