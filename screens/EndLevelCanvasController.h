#pragma once

#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Canvases {

// The end-of-level screen: a won level's reward, or the offer of extra moves when they run out.
class EndLevelCanvasController : public CanvasController {
 public:
  engine::UiText* titleText = nullptr;
  engine::UiText* detailText = nullptr;
  engine::SceneObject* successButtons = nullptr;
  engine::SceneObject* failButtons = nullptr;

  void ContinueButtonPress();
  void ExtraMovesForGoldButtonPress();
  void GiveUpButtonPress();

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override {}
};

}  // namespace Managers::Canvases
