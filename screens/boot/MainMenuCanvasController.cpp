#include "screens/boot/MainMenuCanvasController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "screens/CanvasManager.h"

namespace Managers::Canvases {

std::string MainMenuCanvasController::LoadingText(double progress) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double percent = std::clamp(std::nearbyint(progress * 100.0), 0.0, 100.0);
  return "%" + std::to_string(static_cast<int>(percent));
}

// A second start (the opening hook after the start step) finds the routine running, or the load
// begun, and leaves it alone: one boot, one load.
void MainMenuCanvasController::StartOnce() {
  if (_load || IsRoutineRunning(_routine)) return;
  _routine = StartRoutine(LoadingScreenRoutine());
}

engine::Routine MainMenuCanvasController::LoadingScreenRoutine() {
  co_await engine::WaitSeconds(kDelaySeconds);
  if (_load) co_return;
  auto load = GetWorld().LoadSceneAsync(gameSceneIndex);
  // A game scene that is not there is a wiring fault: say so, and the loading screen stays.
  if (!load) throw std::runtime_error(load.GetError().message);
  _load = *load;
  // The scene change ends this routine with the scene; until then the text follows the load.
  while (!_load->isDone) {
    if (loadingText) loadingText->text = LoadingText(_load->progress);
    co_await engine::NextFrame();
  }
}

void MainMenuCanvasController::StartGameButtonPress() {
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Stage});
}

}  // namespace Managers::Canvases
