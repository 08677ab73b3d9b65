/*
 * Runs the home screen from saved progress. Opening it sets the page to the saved current stage,
 * fills the texts and then moves the progress slider, either at once or with a stream of flying
 * icons after a won level. The page buttons change only the shown page; the slider stays tied to
 * the saved stage. The button handlers go through the managers' singletons, and a missing manager
 * or unassigned widget skips its own part of the work. Closing the screen stops the routines and
 * removes the icons still flying.
 */
#include "screens/StageCanvas.h"

#include <algorithm>

#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PlayerManager.h"
#include "gameplay/level/StageData.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "screens/CanvasManager.h"
#include "screens/GoldPriceNotice.h"
#include "screens/SFXManager.h"
#include "services/RewardedAd.h"

namespace Managers::Canvases {
namespace {

// Both overloads accept null, so a widget that is not assigned in the scene is skipped and callers
// need no check of their own.
void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetObject().SetActive(active);
}

// Null stands for both a missing manager and a manager without user data, so callers need one
// check. The pointer leads into the manager's own record: changes made through it are what SaveNow
// writes.
Data::UserSave* Save() {
  auto* data = Data::DataManager::Instance();
  return data && data->UserData() ? &*data->UserData() : nullptr;
}

// Writes the record at once: a purchase or a reward must not wait for the next save point.
void SaveNow() {
  if (auto* data = Data::DataManager::Instance()) static_cast<void>(data->Save());
}

// Gives null without a save, for a negative index and for one past the saved list. Callers read
// null as not locked, not finished and level 0.
const Data::UserStageData* StageRecord(int index) {
  const Data::UserSave* save = Save();
  if (!save || index < 0) return nullptr;
  const auto& stages = save->UserLevelData().StageData;
  return index < static_cast<int>(stages.size()) ? &stages[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

const int StageCanvas::IsEnter = engine::Animator::StringToHash("isEnter");

void StageCanvas::SpecialEnabling() {
  lockedCounter = 0;
  GameManager* game = GameManager::Instance();
  if (game) game->MainMenuCameraSettings();
  WriteGold();
  // Each opening returns to the saved current stage, whatever page was browsed before.
  if (const Data::UserSave* save = Save()) _stagePage = save->UserLevelData().CurrentStage;
  if (game && game->CurrentLevel() && levelText) levelText->text = std::to_string(game->CurrentLevel()->levelID);
  // Only a level won inside the same stage plays the stream; with a new stage the slider is set
  // directly to that stage's fraction.
  if (game && game->LevelUp() && !game->StageUp()) UpdateKissSliderAfterLevelUp();
  else UpdateKissSlider();
  UpdateStadium(_stagePage, false);
  if (const auto* player = PlayerManager::Instance()) {
    if (extraHealthAmountWithGoldText)
      extraHealthAmountWithGoldText->text = "+" + std::to_string(player->heartCountForGold);
    if (goldForExtraHealthAmountText) goldForExtraHealthAmountText->text = std::to_string(player->goldAmountForHeart);
    if (extraHealthAmountWithAdText) extraHealthAmountWithAdText->text = "+" + std::to_string(player->heartCountForAd);
  }
  if (game) {
    // Cleared only after the choice above has read them; left set, they would replay the stream at
    // the next opening.
    game->SetLevelUp(false);
    game->SetStageUp(false);
  }
}

void StageCanvas::SpecialDisabling() {
  // The routines stop before the icons go, so the stream cannot add another one after the list is
  // emptied.
  StopAllRoutines();
  for (const auto& icon : _kissSliderFillUIImages)
    if (icon) GetWorld().Destroy(icon->GetObject());
  SetActive(extraMoveUI, false);
  _kissSliderFillUIImages.clear();
}

void StageCanvas::WriteGold() {
  if (const Data::UserSave* save = Save(); save && goldText) goldText->text = std::to_string(save->GoldAmount());
}

// Share of the current stage already played: a saved level number of 3 in a stage of 12 levels
// gives 0.25. Without a stage or a save it is 0. The casts keep the division from truncating to
// whole numbers.
float StageCanvas::CurrentStageFraction() const {
  const GameManager* game = GameManager::Instance();
  const Level::StageData* stage = game ? game->CurrentStage() : nullptr;
  const Data::UserSave* save = Save();
  if (!stage || !save) return 0;
  // The content rejects a stage without levels, so the count is never 0 here.
  const auto* record = StageRecord(save->UserLevelData().CurrentStage);
  const int level = record ? record->InstantLevelNumber : 0;
  return static_cast<float>(level) / static_cast<float>(stage->levelData.size());
}

void StageCanvas::UpdateKissSlider() {
  if (kissSlider) kissSlider->SetValue(CurrentStageFraction());
}

void StageCanvas::UpdateKissSliderAfterLevelUp() {
  const auto* level = Level::LevelManager::Instance();
  // One icon for every 20 kisses, held to 10..50: 500 kisses give 25 icons, while 60 give 3,
  // raised to 10. The 0.1 s per icon matches the wait in KissesToSlider, so 25 icons and the
  // slider's fill both take about 2.5 s.
  const int kissCount = std::clamp(level ? level->KissCountOnLevel / 20 : 0, 10, 50);
  const float totalTime = static_cast<float>(kissCount) * 0.1f;
  StartRoutine(FillSlider(totalTime));
  StartRoutine(KissesToSlider(kissCount));
}

engine::Routine StageCanvas::FillSlider(float totalTime) {
  if (!kissSlider) co_return;
  // The fill starts from whatever the slider shows now, which is normally the value from before
  // the win, and the target is read once. The clamp makes the last step land exactly on the target
  // even when a long frame passes the total time.
  const float first = kissSlider->Value();
  const float target = CurrentStageFraction();
  float elapsed = 0;
  while (elapsed < totalTime) {
    elapsed += static_cast<float>(GetWorld().Time().DeltaTime());
    kissSlider->SetValue(first + (target - first) * std::clamp(elapsed / totalTime, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
}

engine::Routine StageCanvas::KissesToSlider(int kissCount) {
  for (int i = 0; i < kissCount; ++i) {
    Sound::SFXManager::PlayIfPresent(Sound::SfxClip::LipFlySlider, 1);
    if (kissImage) {
      engine::SceneObject& copy = GetWorld().Instantiate(*kissImage, &GetTransform());
      if (auto* icon = copy.GetComponent<engine::UiElement>()) {
        // Listed so that closing the screen can destroy the icon in mid-flight. The entry stays
        // after the icon lands, which is why KissIconsMade counts the whole stream.
        _kissSliderFillUIImages.emplace_back(icon);
        if (stadiumImage) icon->anchoredPosition = stadiumImage->anchoredPosition;
        copy.SetActive(true);
        // Each icon flies in its own routine, so several are in the air at once: with a flight of
        // 0.5 s and one icon every 0.1 s, about five.
        StartRoutine(KissMove(icon));
      }
    }
    co_await engine::WaitSeconds(0.1);
  }
}

engine::Routine StageCanvas::KissMove(engine::Ref<engine::UiElement> thisImage) {
  if (!thisImage || !kissFillUIDestinationPoint) co_return;
  // Changing the parent and the anchors would shift the icon on screen, so its canvas position is
  // taken first and put back afterwards. From then on its anchored position is its offset from the
  // destination's centre, and zero means arrived.
  const engine::Vec2 at = thisImage->CanvasPosition();
  thisImage->GetTransform().SetParent(&kissFillUIDestinationPoint->GetTransform());
  thisImage->anchorMin = thisImage->anchorMax = thisImage->pivot = {0.5f, 0.5f};
  thisImage->SetCanvasPosition(at);
  const engine::Vec2 first = thisImage->anchoredPosition;
  float elapsed = 0;
  while (elapsed < kissToTargetTime) {
    elapsed += static_cast<float>(GetWorld().Time().DeltaTime());
    // The icon may have been destroyed while the routine waited for the next frame, so the handle
    // is tested before each use.
    if (!thisImage) co_return;
    // Shrinks the starting offset to zero: from (200, -400), half of the flight time leaves (100,
    // -200).
    thisImage->anchoredPosition = first * (1 - std::clamp(elapsed / kissToTargetTime, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (lipAnimator) lipAnimator->SetTrigger(IsEnter);
  if (thisImage) GetWorld().Destroy(thisImage->GetObject());
}

// A landed icon can still be reachable while its destruction is pending, so it is left out here.
int StageCanvas::KissIconsInFlight() const {
  return static_cast<int>(
      std::count_if(_kissSliderFillUIImages.begin(), _kissSliderFillUIImages.end(),
                    [](const auto& icon) { return icon && !icon->GetObject().IsPendingDestroy(); }));
}

void StageCanvas::NextStageButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  const GameManager* game = GameManager::Instance();
  const int count = game && game->stages ? static_cast<int>(game->stages->size()) : 0;
  const auto* record = StageRecord(_stagePage);
  // The lock is tested on the page being left, so the first locked stage can be looked at but not
  // passed: with stage 2 locked, 1 to 2 works and 2 to 3 does not. With no stages the count is 0
  // and the page never moves.
  if (_stagePage >= count - 1 || (record && record->Locked)) return;
  ++_stagePage;
  UpdateStadium(_stagePage, false);
}

void StageCanvas::BeforeStageButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (_stagePage <= 0) return;
  --_stagePage;
  UpdateStadium(_stagePage, false);
}

void StageCanvas::UpdateStadium(int index, bool) {
  const auto* record = StageRecord(index);
  const bool locked = record && record->Locked;
  const bool finished = record && record->Finished;
  SetActive(levelText, false);
  SetActive(lockedStadiumText, false);
  SetActive(levelText, true);
  if (locked) SetActive(lockedStadiumText, true);
  const GameManager* game = GameManager::Instance();
  // An index outside the stage list keeps the previous name and picture; the marks and the tint
  // below are still updated.
  if (game && game->stages && index >= 0 && index < static_cast<int>(game->stages->size())) {
    const Level::StageData& stage = (*game->stages)[static_cast<std::size_t>(index)];
    if (stageText) {
      // The name follows the language when the tables have it, and stays the asset's otherwise.
      stageText->localizationKey = "stage." + stage.stageName;
      stageText->text = engine::Localization::TextOr(stageText->localizationKey, stage.stageName);
    }
    if (stadiumImage) stadiumImage->sprite = stage.graphicalStageData.stadiumSprite;
  }
  SetActive(lockObject, locked);
  SetActive(completeObject, finished);
  SetActive(finishedStadiumText, finished);
  if (stadiumImage) stadiumImage->color = locked ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void StageCanvas::PlayButtonPress() {
  const auto* hearts = Data::MyHeartManager::Instance();
  const auto* debug = DebugManager::Instance();
  // Without the debug switch, an empty or missing heart count opens the lives offer and no level
  // starts. No heart is taken here.
  if (!(debug && debug->UnlimitedHealth) && (!hearts || hearts->CurrentHeart() <= 0)) {
    SetActive(extraMoveUI, true);
    return;
  }
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (GameManager* game = GameManager::Instance()) game->StartGame();
  DisableCanvas();  // the level start closed it already: the closing runs twice, with two sounds
}

void StageCanvas::SettingsButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Settings}, this);
}

void StageCanvas::ActivateExtraMoveUI() { SetActive(extraMoveUI, true); }

void StageCanvas::ExtraMoveGoldButtonPress() {
  Data::UserSave* save = Save();
  const auto* player = PlayerManager::Instance();
  auto* hearts = Data::MyHeartManager::Instance();
  // Everything the trade needs is checked before gold is touched, so gold is not taken when no
  // hearts can be given.
  if (!save || !player || !hearts) return;
  // Gold equal to the price is enough: 100 gold at a price of 100 buys the hearts and leaves 0.
  if (save->GoldAmount() < player->goldAmountForHeart) {
    if (extraHealthGoldNotice) extraHealthGoldNotice->ShowTooLittle();
    return;
  }
  save->SetGoldAmount(save->GoldAmount() - player->goldAmountForHeart);
  hearts->IncreaseHeartAmount(player->heartCountForGold);
  SetActive(extraMoveUI, false);
  WriteGold();
  SaveNow();
}

void StageCanvas::ExtraMoveAdButtonPress() {
  auto* ads = AdPack::RewardedAd::Instance();
  if (!ads) {
    // No ad service counts as a failed ad: it is logged, no hearts are given and the offer stays
    // open.
    ExtraHealthAdFail();
    return;
  }
  ads->Show(
      Analytics::AdRewardType::Coin, [this] { AfterExtraHealthAd(); }, [this] { ExtraHealthAdFail(); });
}

// Reached only through the ad's success callback, so this is where the hearts are granted. The
// offer closes and the save is written even when a manager is missing.
void StageCanvas::AfterExtraHealthAd() {
  const auto* player = PlayerManager::Instance();
  if (auto* hearts = Data::MyHeartManager::Instance(); hearts && player)
    hearts->IncreaseHeartAmount(player->heartCountForAd);
  SetActive(extraMoveUI, false);
  SaveNow();
}

void StageCanvas::ExtraHealthAdFail() { engine::Log::Info("Extra health ad failed"); }

void StageCanvas::ExtraMoveCancelButtonPress() { SetActive(extraMoveUI, false); }

void StageCanvas::UpdateHeartText(int amount) {
  if (heartText) heartText->text = std::to_string(amount);
}

}  // namespace Managers::Canvases
