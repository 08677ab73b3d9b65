/*
 * Opens and closes one screen, with the derived screen's hooks run while the screen's object is
 * active, and keeps its overlays in step.
 */
#include "screens/CanvasController.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "screens/SFXManager.h"

namespace Managers::Canvases {

void CanvasController::EnableCanvas() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::MenuOpen, 1);
  IsEnabled = true;
  GetObject().SetActive(true);
  ShowOverlays(true);
  SpecialEnabling();
}

void CanvasController::DisableCanvas() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::MenuClose, 1);
  // Cleared before the hook runs: a hook that asks for another switch then finds this screen
  // already closed, and it is not closed twice.
  IsEnabled = false;
  SpecialDisabling();
  ShowOverlays(false);
  GetObject().SetActive(false);
}

void CanvasController::AddOverlay(engine::UiCanvas& overlay) {
  _overlays.emplace_back(&overlay);
  overlay.SetEnabled(IsEnabled);
}

void CanvasController::ShowOverlays(bool shown) {
  for (const engine::Ref<engine::UiCanvas>& overlay : _overlays)
    if (overlay) overlay->SetEnabled(shown);
}

}  // namespace Managers::Canvases
