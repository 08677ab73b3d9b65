#include "gameplay/level/TutorialManager.h"

#include "gameplay/features/MissionManager.h"

namespace Managers::Level::Tutorial {

void TutorialManager::SetTutorial(bool /*hideCupid*/, bool /*hideShuffle*/, bool /*hideSeal*/,
                                  bool hideMovesAndMissions) {
  movesAndMissionsHided = hideMovesAndMissions;
  if (!hideMovesAndMissions)
    if (auto* missions = Mission::MissionManager::Instance()) missions->ActivateMissionSections();
}

void TutorialManager::StartTutorial(TutorialType tutorialType) { _running = tutorialType; }

void TutorialManager::StopTutorial() {
  _running = TutorialType::None;
  InteractivityLockedByTutorial = false;
}

}  // namespace Managers::Level::Tutorial
