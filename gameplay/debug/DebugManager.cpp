/*
 * Drives a debug panel that can jump to a level, wipe the saved data, grant power-ups, end the
 * current round and show a touch indicator. The dropdowns are filled from the game's stage list
 * and preselected from the player's save. Actions that change the save or the round do nothing
 * unless _actionsEnabled is set. The level jump and the data reset finish by loading scene 0, so
 * whatever must survive is written before that.
 */
#include "gameplay/debug/DebugManager.h"

#include <algorithm>
#include <string>

#include "core/prefs/PlayerPrefSetting.h"
#include "core/save/DataManager.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "platform/storage/PreferenceStore.h"
#include "screens/CanvasManager.h"

namespace Managers {

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

const std::vector<Level::StageData>* Stages() {
  const GameManager* game = GameManager::Instance();
  return game ? game->stages : nullptr;
}

// Points into the data manager's own record, so writes through it change the live save. It is null
// while no record is loaded, and callers fetch it anew instead of keeping it.
Data::UserSave* Record() {
  auto* data = Data::DataManager::Instance();
  return data && data->UserData() ? &*data->UserData() : nullptr;
}

}  // namespace

void DebugManager::OnIndicatorChange() {
  _touchIndicator = !_touchIndicator;
  Show(indicatorSection, true);
  if (indicator) indicator->GetObject().SetActive(_touchIndicator);
}

void DebugManager::OnUsageToggleClicked() { Show(usageSection, showUsageToggle && showUsageToggle->IsOn()); }

// Picking a level closes the level section and returns to the main panel, where the choice can be
// acted on.
void DebugManager::OnDropdownLevelValueChange(int) {
  Show(levelSection, false);
  Show(debugSection, true);
}

// Toggles the panel. The lists are refilled only on opening, before the panel is shown.
void DebugManager::OpenButtonPress() {
  const bool open = debugSection && debugSection->ActiveSelf();
  // A jump with nothing chosen goes where the player is.
  if (!open) CacheDropdownLevelElements();
  Show(debugSection, !open);
  Show(levelSection, false);
}

void DebugManager::CloseButtonPress() { Show(debugSection, false); }

void DebugManager::OpenLevelSection() {
  Show(debugSection, false);
  Show(levelSection, true);
}

// Fills the stage list, selects the current stage, builds that stage's level list, then selects
// the player's level in it. The order matters, since a level index means something only for the
// selected stage.
void DebugManager::CacheDropdownLevelElements() {
  const auto* stages = Stages();
  if (!stages || !dropdownStage || !dropdownLevel) return;
  // Filled afresh each time: options added to old ones would shift every index.
  dropdownStage->options.clear();
  for (std::size_t s = 0; s < stages->size(); ++s) dropdownStage->options.push_back("STAGE " + std::to_string(s + 1));
  const Data::UserSave* save = Record();
  const int current = save ? save->UserLevelData().CurrentStage : 0;
  if (current >= 0 && current < static_cast<int>(stages->size())) dropdownStage->SetValueWithoutNotify(current);
  // Called by hand because the selection above was set without notifying.
  OnStageChanged();
  const auto& records = save ? save->UserLevelData().StageData : std::vector<Data::UserStageData>{};
  const int stage = dropdownStage->Value();
  if (stage >= 0 && stage < static_cast<int>(records.size())) {
    // InstantLevelNumber is used as a position in the list, while the option text shows levelID;
    // the two need not agree.
    const int level = records[static_cast<std::size_t>(stage)].InstantLevelNumber;
    if (level >= 0 && level < static_cast<int>(dropdownLevel->options.size()))
      dropdownLevel->SetValueWithoutNotify(level);
  }
}

void DebugManager::OnStageChanged() {
  const auto* stages = Stages();
  if (!stages || !dropdownStage || !dropdownLevel) return;
  // Cleared and set back to the first entry before the range check, so an invalid stage leaves an
  // empty list and not the previous stage's levels.
  dropdownLevel->options.clear();
  dropdownLevel->SetValueWithoutNotify(0);
  if (dropdownSubLevel) {
    dropdownSubLevel->options.clear();
    dropdownSubLevel->SetValueWithoutNotify(0);
  }
  const int stage = dropdownStage->Value();
  if (stage < 0 || stage >= static_cast<int>(stages->size())) return;
  for (const auto& level : (*stages)[static_cast<std::size_t>(stage)].levelData)
    dropdownLevel->options.push_back("LEVEL " + std::to_string(level.levelID));
}

// Checks both choices against the lists and the stage against the save's records before writing
// anything, so a rejected jump leaves the save as it was.
void DebugManager::SetLevelDetails() {
  if (!_actionsEnabled || !dropdownStage || !dropdownLevel) return;
  Data::UserSave* save = Record();
  if (!save) return;
  auto& records = save->UserLevelData().StageData;
  const int stage = dropdownStage->Value();
  const int level = dropdownLevel->Value();
  // The lists hold the game's stages and the chosen stage's levels; empty, nothing was offered.
  if (stage < 0 || stage >= static_cast<int>(dropdownStage->options.size()) ||
      stage >= static_cast<int>(records.size()) || level < 0 ||
      level >= static_cast<int>(dropdownLevel->options.size())) {
    engine::Log::Warning("level jump ignored: stage " + std::to_string(stage) + ", level " + std::to_string(level) +
                         " is not among the choices");
    return;
  }
  save->UserLevelData().CurrentStage = stage;
  // The chosen stage may be one the player has not reached, so it is unlocked along with the jump.
  records[static_cast<std::size_t>(stage)].Locked = false;
  records[static_cast<std::size_t>(stage)].InstantLevelNumber = level;
  if (auto* events = LevelEvent::EventManager::Instance()) events->EndEvent();
  if (auto* missions = Mission::MissionManager::Instance()) missions->DeactivateMissions();
  // Left on purpose: the reload must not charge the life of a level quit mid-play.
  PlayerPrefSetting::SetQuitWhilePlaying(false);
  // Saved before the scene load, so the jump is in the stored record as well as in memory.
  if (auto* data = Data::DataManager::Instance()) static_cast<void>(data->Save());
  static_cast<void>(GetWorld().LoadSceneAsync(0));
}

// Clears the stored database, the record in memory and the preferences, then reloads.
void DebugManager::ResetDataButtonPress() {
  if (!_actionsEnabled) return;
  if (auto* data = Data::DataManager::Instance()) {
    data->DeleteDataBase();
    // The save manager outlives the reload: without a fresh record it would write the old one back.
    data->ResetRecord();
  }
  if (auto* store = storage::PreferenceStore::Current()) store->DeleteAll();
  // The chosen language went with the preferences: the texts follow the default from now on.
  engine::Localization::RestoreSelection();
  // Runs after the selection is restored, so the texts are redrawn in the language now in force.
  engine::Localization::Apply(GetWorld());
  static_cast<void>(GetWorld().LoadSceneAsync(0));
}

// Adds the same grant to all three counts, then has the power-up controller, if there is one,
// update itself from them.
void DebugManager::GetPowerUps() {
  if (!_actionsEnabled) return;
  Data::UserSave* save = Record();
  if (!save) return;
  auto& stock = save->UserPowerUpData();
  stock.sealCount += kPowerUpGrant;
  stock.shuffleCount += kPowerUpGrant;
  stock.cupidArrowCount += kPowerUpGrant;
  if (auto* powerUps = PowerUp::PowerUpController::Instance()) powerUps->UpdatePowerUps();
}

// True only when a round controller exists, its round is in play and it is not yet completed. The
// two buttons below rely on this before they use the controller without a null check.
bool DebugManager::RoundInPlay() const {
  const auto* round = Level::RoundController::Instance();
  return round && round->RoundInPlay() && !round->IsRoundCompleted();
}

// Ends the round as won; outside a running round the press is ignored, so a round cannot be ended
// twice from here.
void DebugManager::RoundCompleteButtonPress() {
  if (!_actionsEnabled || !RoundInPlay()) return;
  Level::RoundController::Instance()->EndRound(true, false);
}

void DebugManager::RoundFailedButtonPress() {
  if (!_actionsEnabled || !RoundInPlay()) return;
  Level::RoundController::Instance()->EndRound(false, false);
  // The level is over and its life charged: no extra-moves offer for it.
  if (auto* canvases = Canvases::CanvasManager::Instance()) canvases->ActivateCanvases({Canvases::CanvasType::Stage});
}

// Follows the first touch only. While a finger stays down, every frame restarts the fade at its
// position, so the indicator begins to vanish only after release.
void DebugManager::OnFrame() {
  if (_touchIndicator && engine::Touches::Count() > 0) Touch(engine::Touches::Position(0));
}

void DebugManager::Touch(engine::Vec2 position) {
  if (!_touchIndicator) return;
  // The running fade is stopped first; otherwise two routines would write the same alpha and
  // position.
  StopRoutine(_indicatorShowRoutine);
  _indicatorShowRoutine = StartRoutine(IndicatorShowRoutine(position));
}

engine::Routine DebugManager::IndicatorShowRoutine(engine::Vec2 position) {
  if (indicator) indicator->anchoredPosition = position;
  double elapsed = 0;
  while (true) {
    elapsed += Time().DeltaTime();
    // Alpha falls twice as fast as time passes: 0.25 seconds gives 0.5, and from 0.5 seconds on it
    // stays at 0.
    if (indicator) indicator->color.a = static_cast<float>(std::max(0.0, 1 - std::min(1.0, 2 * elapsed)));
    co_await engine::NextFrame();
    // Tested after the wait, so the last alpha written stays for a frame before the routine ends.
    if (elapsed >= kIndicatorFade) co_return;
  }
}

}  // namespace Managers
