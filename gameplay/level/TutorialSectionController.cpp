#include "gameplay/level/TutorialSectionController.h"

#include "gameplay/level/TutorialManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"

namespace Managers::Level::Tutorial {

void TutorialSectionController::OnPointerDown(const engine::PointerEvent& event) {
  if (const auto* element = GetObject().GetComponent<engine::UiElement>()) _pressGate.Down(*element, event);
}

void TutorialSectionController::OnPointerUp(const engine::PointerEvent& event) {
  if (type == TutorialType::FirstRound || type == TutorialType::FallInLove) return;
  const auto* element = GetObject().GetComponent<engine::UiElement>();
  if (element && !_pressGate.Takes(*element, event)) return;
  TutorialManager::TutorialAction.Raise();
}

}  // namespace Managers::Level::Tutorial
