/*
 * Keeps the set of open screens by comparing the requested types with each screen's IsEnabled flag
 * and calling only the screens that must change. It also feeds the lives counter on the stage
 * screen, from a hook registered for as long as this object lives. The list of screens has to be
 * filled before OnCreate, which opens the stage screen.
 */
#include "screens/CanvasManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/lives/MyHeartManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "screens/StageCanvas.h"

namespace Managers::Canvases {

void CanvasManager::OnCreate() {
  _instance = this;
  // The lives manager writes the stage screen's lives counter through this hook.
  Data::MyHeartManager::StageHeartText.Add(engine::Callback<std::string_view>::Bind(
      this, 0, [this](std::string_view text) { SetHeartText(std::string(text)); }));
  ActivateCanvases({CanvasType::Stage});
}

// The hook's lambda holds this object's pointer, so it must be gone before the object is.
void CanvasManager::OnDestroy() { Data::MyHeartManager::StageHeartText.RemoveTarget(this); }

void CanvasManager::ActivateCanvases(const std::vector<CanvasType>& types) {
  const auto listed = [&](CanvasType type) { return std::find(types.begin(), types.end(), type) != types.end(); };
  // Both lists are fixed before any screen changes: a closing hook may ask for another switch.
  std::vector<CanvasController*> toClose, toOpen;
  // A screen that is both listed and open lands in neither list, so it plays no sound and runs no
  // hook. With EndLevel open and InGame requested, EndLevel closes first and InGame opens after
  // it.
  for (CanvasController* canvas : canvases) {
    if (listed(canvas->canvasType) && !canvas->IsEnabled) toOpen.push_back(canvas);
    else if (!listed(canvas->canvasType) && canvas->IsEnabled) toClose.push_back(canvas);
  }
  for (CanvasController* canvas : toClose) canvas->DisableCanvas();
  for (CanvasController* canvas : toOpen) canvas->EnableCanvas();
}

void CanvasManager::ActivateCanvases(const std::vector<CanvasType>& types, CanvasController* lastCanvas) {
  // Stored before the switch, so a hook that runs during it already finds the new screen to return
  // to.
  _beforeActiveCanvas = lastCanvas;
  ActivateCanvases(types);
}

void CanvasManager::OpenBeforeCanvas() {
  if (!_beforeActiveCanvas) {
    engine::Log::Warning("CanvasManager: no screen to return to");
    return;
  }
  // Opens the remembered screen without closing others, and keeps it remembered for a later call.
  _beforeActiveCanvas->EnableCanvas();
}

void CanvasManager::UpdateHeart(int heartCount) { SetHeartText(std::to_string(heartCount)); }

void CanvasManager::SetHeartText(std::string text) {
  if (stageCanvasController && stageCanvasController->heartText)
    stageCanvasController->heartText->text = std::move(text);
}

// Reads the object's active state, where OpenCanvases reads IsEnabled. The two differ while a
// screen is closing: its flag drops first and its object is hidden last.
bool CanvasManager::IsCanvasActive(CanvasType type) const {
  for (const CanvasController* canvas : canvases)
    if (canvas->canvasType == type) return canvas->GetObject().ActiveSelf();
  return false;
}

std::vector<CanvasType> CanvasManager::OpenCanvases() const {
  std::vector<CanvasType> open;
  for (const CanvasController* canvas : canvases)
    if (canvas->IsEnabled) open.push_back(canvas->canvasType);
  return open;
}

}  // namespace Managers::Canvases
