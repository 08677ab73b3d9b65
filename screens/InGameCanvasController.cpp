#include "screens/InGameCanvasController.h"

#include "gameplay/features/MissionOnPlayData.h"
#include "gameplay/level/LevelManager.h"
#include "platform/engine/SceneObject.h"

namespace Managers::Canvases {

void InGameCanvasController::KissEffect(engine::Vec3 /*position*/, int count) { _kissEffects += count; }

void InGameCanvasController::UpdateKissText() {
  const auto* level = Level::LevelManager::Instance();
  if (kissText && level) kissText->text = std::to_string(level->KissCountOnLevel);
}

void InGameCanvasController::UpdateModeText(int moves) {
  if (movesText) movesText->text = std::to_string(moves);
}

void InGameCanvasController::UpdateRoundText() {
  const auto* level = Level::LevelManager::Instance();
  if (roundText && level)
    roundText->text = std::to_string(level->RoundNumberOnPlay()) + "/" + std::to_string(level->RoundCountsOfLevel());
}

void InGameCanvasController::MissionToDestination(engine::Vec3, Mission::MissionSection*, const std::string&) {}

void InGameCanvasController::CloseMissionSections() {}

engine::Routine InGameCanvasController::SettingsButtonActivator() {
  if (settingsButton) settingsButton->GetObject().SetActive(false);
  co_await engine::WaitSeconds(5.0);
  if (settingsButton) settingsButton->GetObject().SetActive(true);
}

engine::Routine InGameCanvasController::EventTextRoutine(std::string text) {
  if (eventText) {
    eventText->text = std::move(text);
    eventText->GetObject().SetActive(true);
  }
  co_await engine::WaitSeconds(1.5);
}

void InGameCanvasController::CloseEventText() {
  if (eventText) eventText->GetObject().SetActive(false);
}

engine::Routine InGameCanvasController::MissionSectionRoutines(std::vector<Mission::MissionOnPlayData>) { co_return; }

void InGameCanvasController::ComboIndicator(int stack, float timer) {
  _comboIndications.push_back({stack, timer});
  if (_comboIndications.size() > 64) _comboIndications.erase(_comboIndications.begin());
  if (!comboText) return;
  comboText->GetObject().SetActive(stack > 0);
  comboText->text = "x" + std::to_string(stack);
}

}  // namespace Managers::Canvases
