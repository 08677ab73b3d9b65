/*
 * A press and its release pass through the same gate; a release it takes raises the static
 * `TutorialAction`, so the panel needs no pointer to the manager.
 */
#include "gameplay/level/TutorialSectionController.h"

#include "gameplay/level/TutorialManager.h"

namespace Managers::Level::Tutorial {

void TutorialSectionController::OnPointerDown(const engine::PointerEvent& event) { _pressGate.Down(*this, event); }

void TutorialSectionController::OnPointerUp(const engine::PointerEvent& event) {
  if (type == TutorialType::FirstRound || type == TutorialType::FallInLove) return;
  if (!_pressGate.Takes(*this, event)) return;
  TutorialManager::TutorialAction.Raise();
}

}  // namespace Managers::Level::Tutorial
