#pragma once

#include "platform/engine/Ui.h"
#include "screens/CanvasController.h"

namespace Managers::Canvases {

// The home screen between levels: the current stage and level, gold, lives, and Play.
class StageCanvas : public CanvasController {
 public:
  engine::UiText* levelText = nullptr;
  engine::UiText* stageText = nullptr;
  engine::UiText* goldText = nullptr;
  engine::UiText* heartText = nullptr;
  engine::SceneObject* extraMoveUI = nullptr;

  void PlayButtonPress();
  void ExtraMoveGoldButtonPress();
  void ExtraMoveCancelButtonPress();

 protected:
  void SpecialEnabling() override;
  void SpecialDisabling() override {}
};

}  // namespace Managers::Canvases
