#include "screens/CanvasController.h"

#include "platform/engine/SceneObject.h"
#include "screens/SFXManager.h"

namespace Managers::Canvases {

void CanvasController::EnableCanvas() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::MenuOpen, 1);
  IsEnabled = true;
  GetObject().SetActive(true);
  SpecialEnabling();
}

void CanvasController::DisableCanvas() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::MenuClose, 1);
  IsEnabled = false;
  SpecialDisabling();
  GetObject().SetActive(false);
}

}  // namespace Managers::Canvases
