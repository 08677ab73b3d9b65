#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "screens/CanvasController.h"
#include "screens/CanvasType.h"
#include "screens/InGameCanvasController.h"

namespace Managers::Canvases {

class ColorBlindCanvasController;
class EndLevelCanvasController;
class StageCanvas;

// The screen switcher: a caller names the screens that shall be open; every other open screen
// closes and the named closed ones open, in the order of `canvases`.
class CanvasManager : public engine::Component {
 public:
  [[nodiscard]] static CanvasManager* Instance() noexcept { return _instance.Get(); }

  std::vector<CanvasController*> canvases;
  InGameCanvasController* inGameCanvasController = nullptr;
  EndLevelCanvasController* endLevelCanvasController = nullptr;  // nothing reads it
  ColorBlindCanvasController* colorBlindCanvasController = nullptr;
  StageCanvas* stageCanvasController = nullptr;

  void ActivateCanvases(const std::vector<CanvasType>& types);
  void ActivateCanvases(const std::vector<CanvasType>& types, CanvasController* lastCanvas);
  void CloseCanvas(CanvasController& thisController) { thisController.DisableCanvas(); }
  // Reopens the screen the settings screen was opened from; with none remembered, only warns.
  void OpenBeforeCanvas();
  void UpdateHeart(int heartCount);
  [[nodiscard]] bool IsCanvasActive(CanvasType type) const;
  // The screens that count as open, in `canvases` order.
  [[nodiscard]] std::vector<CanvasType> OpenCanvases() const;

  // The in-game display, when a screen switcher holds one.
  [[nodiscard]] static InGameCanvasController* InGame() noexcept {
    return Instance() ? Instance()->inGameCanvasController : nullptr;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The stage screen's lives counter, which the lives manager and UpdateHeart both write.
  void SetHeartText(std::string text);

  static inline engine::Ref<CanvasManager> _instance;
  CanvasController* _beforeActiveCanvas = nullptr;
};

}  // namespace Managers::Canvases
