#pragma once

#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "screens/CanvasController.h"

namespace Managers::Canvases {

// The loading screen, the boot scene's other loader: 0.75 s of game time after it starts it
// loads the game scene in the background and shows the progress as "%" and a whole percentage
// every frame until the load is done. It does not wait for the remote configuration. Its start
// step and its opening hook both start the routine; the load itself starts once.
class MainMenuCanvasController : public CanvasController {
 public:
  static constexpr double kDelaySeconds = 0.75;

  engine::UiText* loadingText = nullptr;  // editor
  int gameSceneIndex = 1;

  MainMenuCanvasController() { canvasType = CanvasType::MainMenu; }

  engine::Routine LoadingScreenRoutine();
  // Opens the stage screen; nothing is bound to it.
  void StartGameButtonPress();

  // "%" and the progress x 100, rounded to the nearest whole number (halves to even) and held to
  // 0..100: 0.45 gives "%45", 0.125 "%12".
  [[nodiscard]] static std::string LoadingText(double progress);
  // The background load's progress, 0 before it starts.
  [[nodiscard]] double Progress() const noexcept { return _load ? _load->progress : 0.0; }
  [[nodiscard]] bool LoadStarted() const noexcept { return _load != nullptr; }

 protected:
  void OnStart() override { StartOnce(); }
  void SpecialEnabling() override { StartOnce(); }
  void SpecialDisabling() override {}

 private:
  void StartOnce();

  engine::RoutineHandle _routine;
  std::shared_ptr<const engine::SceneLoad> _load;
};

}  // namespace Managers::Canvases
