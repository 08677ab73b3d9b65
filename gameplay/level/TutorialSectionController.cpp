#include "gameplay/level/TutorialSectionController.h"

#include "gameplay/level/TutorialManager.h"

namespace Managers::Level::Tutorial {

void TutorialSectionController::OnPointerUp(const engine::PointerEvent&) {
  if (type == TutorialType::FirstRound || type == TutorialType::FallInLove) return;
  TutorialManager::TutorialAction.Raise();
}

}  // namespace Managers::Level::Tutorial
