/*
 * Shows how a level ended and carries out the offers made there. A win shows the gold earned, with
 * an ad to earn it again. A loss leads from the extra-move offer to the failure panel and on to
 * the extra-hearts offer. Extra moves return the player to the running level, while the hearts
 * offers and a plain refusal end it as failed and go to the stage screen. Offers paid by ad do
 * their work in callbacks, which look up the managers afresh.
 */
#include "screens/EndLevelCanvasController.h"

#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/Gift.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PlayerManager.h"
#include "gameplay/level/TutorialManager.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "screens/CanvasManager.h"
#include "screens/GoldPriceNotice.h"
#include "screens/SFXManager.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAd.h"

namespace Managers::Canvases {
namespace {

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(engine::UiText* text, const std::string& value) {
  if (text) text->text = value;
}

// Null when there is no data manager or it holds no user record, so callers check before reading
// gold.
Data::UserSave* Save() {
  auto* data = Data::DataManager::Instance();
  return data && data->UserData() ? &*data->UserData() : nullptr;
}

void SwitchTo(CanvasType type) {
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({type});
}

void StopTutorial() {
  if (auto* tutorial = Level::Tutorial::TutorialManager::Instance()) tutorial->StopTutorial();
}

// The failure offers act on the level they were made for: once it has ended (won behind the
// screen, or given up) they change nothing.
bool LevelInPlay(const Level::LevelManager* level) { return level && level->InLevel(); }

// Without an ad service the failure callback runs at once, so each caller handles a missing
// service the same way as a failed ad.
void ShowAd(const std::function<void()>& onRewarded, const std::function<void()>& onFail) {
  if (auto* ads = AdPack::RewardedAd::Instance()) ads->Show(Analytics::AdRewardType::Coin, onRewarded, onFail);
  else onFail();
}

}  // namespace

void EndLevelCanvasController::SpecialEnabling() {
  const auto* level = Level::LevelManager::Instance();
  if (level && level->IsSuccess()) {
    SetText(getGoldText, std::to_string(level->GoldAwardOnLevel));
    SetActive(successUI, true);
  } else {
    // The extra-move offer comes first on a loss; a level that reports ExtraHealed goes straight
    // to the failure panel.
    SetActive(level && level->ExtraHealed() ? failureUI : extraMoveUI, true);
  }
  // Amounts come from PlayerManager each time the screen opens, so the labels match what the
  // buttons charge and give. A moveCount of 5 shows as "+5", and is also put into the localized
  // detail text, which must be applied again to show it.
  if (const auto* player = PlayerManager::Instance()) {
    SetText(extraHealthAmountWithGoldText, "+" + std::to_string(player->heartCountForGold));
    SetText(goldForExtraHealthAmountText, std::to_string(player->goldAmountForHeart));
    SetText(extraHealthAmountWithAdText, "+" + std::to_string(player->heartCountForAd));
    SetText(goldForExtraMoveAmountText, std::to_string(player->goldAmountForMove));
    SetText(extraMoveAmountText, "+" + std::to_string(player->moveCount));
    if (extraMoveDetailText) {
      extraMoveDetailText->localizationValue = std::to_string(player->moveCount);
      engine::Localization::Apply(*extraMoveDetailText);
    }
  }
}

void EndLevelCanvasController::SpecialDisabling() {
  SetActive(failureUI, false);
  SetActive(successUI, false);
  SetActive(extraHealthUI, false);
  SetActive(extraMoveUI, false);
}

// Refreshes the panels in place, with no menu sound and no screen switch. Hiding all four first
// keeps the earlier panel from staying up beside the new one.
void EndLevelCanvasController::ShowOutcome() {
  SpecialDisabling();
  SpecialEnabling();
}

void EndLevelCanvasController::ExtraMoveWithGoldButtonPress() {
  Data::UserSave* save = Save();
  const auto* player = PlayerManager::Instance();
  auto* level = Level::LevelManager::Instance();
  if (!save || !player || !LevelInPlay(level)) return;
  // The exact price is enough: 100 gold against a price of 100 passes and leaves 0. With 99 the
  // notice appears and nothing is charged.
  if (save->GoldAmount() < player->goldAmountForMove) {
    if (extraMoveGoldNotice) extraMoveGoldNotice->ShowTooLittle();
    return;
  }
  if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
    const GameManager* game = GameManager::Instance();
    // With no current level the event is sent with level 0.
    const auto* current = game ? game->CurrentLevel() : nullptr;
    analytics->Event("extra_move_gold_btn", std::to_string(current ? current->levelID : 0));
  }
  save->SetGoldAmount(save->GoldAmount() - player->goldAmountForMove);
  // The spent gold reaches the file now, not only at the level's end.
  if (auto* data = Data::DataManager::Instance()) static_cast<void>(data->Save());
  // Moves are added before the switch, so the in-game screen opens on a level that already has
  // them.
  level->IncreaseMove(player->moveCount);
  SwitchTo(CanvasType::InGame);
}

void EndLevelCanvasController::ExtraMoveWithAdButtonPress() {
  engine::Log::Info("used");
  // Counted at the press, before the ad's result is known.
  if (GameManager* game = GameManager::Instance()) game->SetExtraMove(game->ExtraMove() + 1);
  ShowAd([this] { ExtraMoveAfterAd(); }, [this] { ExtraMoveAfterAdFail(); });
}

void EndLevelCanvasController::ExtraMoveAfterAd() {
  const auto* player = PlayerManager::Instance();
  auto* level = Level::LevelManager::Instance();
  // The level may have ended while the ad ran, so it is checked again here; if it did, no moves
  // are added and the screen stays as it is.
  if (!LevelInPlay(level)) return;
  if (player) level->IncreaseMove(player->moveCount);
  SwitchTo(CanvasType::InGame);
}

void EndLevelCanvasController::ExtraMoveAfterAdFail() { engine::Log::Info("Failed extra move with ad"); }

void EndLevelCanvasController::ExtraMoveContinueButtonPress() {
  SetActive(extraMoveUI, false);
  SetActive(failureUI, true);
}

// The second step of refusing: the failure panel gives way to the hearts offer, and the level is
// still in play until NextLevelButtonPress.
void EndLevelCanvasController::ContinueLoseButtonPress() {
  SetActive(failureUI, false);
  SetActive(extraHealthUI, true);
}

void EndLevelCanvasController::ExtraHealthGoldButtonPress() {
  Data::UserSave* save = Save();
  const auto* player = PlayerManager::Instance();
  auto* level = Level::LevelManager::Instance();
  auto* hearts = Data::MyHeartManager::Instance();
  if (!save || !player || !LevelInPlay(level)) return;
  if (save->GoldAmount() < player->goldAmountForHeart) {
    if (extraHealthGoldNotice) extraHealthGoldNotice->ShowTooLittle();
    return;
  }
  // Set ahead of NextLevelButtonPress, which fails the level, so that the flag is already in place
  // when LevelFailed runs. The gold and hearts change before that call too, so the record it
  // writes includes them.
  level->SetIsImmune(true);
  save->SetGoldAmount(save->GoldAmount() - player->goldAmountForHeart);
  if (hearts) hearts->IncreaseHeartAmount(player->heartCountForGold);
  NextLevelButtonPress();  // the level's end writes the record
}

void EndLevelCanvasController::ExtraLifeAdButtonPress() {
  ShowAd([this] { AfterExtraHealthAd(); }, [this] { ExtraHealthAdFail(); });
}

void EndLevelCanvasController::AfterExtraHealthAd() {
  const auto* player = PlayerManager::Instance();
  // As with the gold offer, immunity has to be set before NextLevelButtonPress ends the level.
  if (auto* level = Level::LevelManager::Instance(); LevelInPlay(level)) level->SetIsImmune(true);
  if (auto* hearts = Data::MyHeartManager::Instance(); hearts && player)
    hearts->IncreaseHeartAmount(player->heartCountForAd);
  NextLevelButtonPress();
}

void EndLevelCanvasController::ExtraHealthAdFail() { engine::Log::Info("Extra health ad failed"); }

// The common exit of a lost level, used by the plain button and by both hearts offers. LevelFailed
// runs only while the level is in play, so a level that has already ended is not failed a second
// time.
void EndLevelCanvasController::NextLevelButtonPress() {
  if (auto* level = Level::LevelManager::Instance(); LevelInPlay(level)) level->LevelFailed();
  StopTutorial();
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  SwitchTo(CanvasType::Stage);
}

void EndLevelCanvasController::DoubleRewardAdButtonPress() {
  ShowAd([this] { GetDoubleGold(); }, [this] { DoubleRewardAdFail(); });
}

// Gives the level's award once more as a gift: a level that paid 40 gold brings another 40. With
// no level manager the gift is 0.
void EndLevelCanvasController::GetDoubleGold() {
  const auto* level = Level::LevelManager::Instance();
  if (auto* player = PlayerManager::Instance())
    player->ReceiveGift({Level::ItemType::Gold, false, level ? level->GoldAwardOnLevel : 0});
  // The level's own save came before this award: write it now, or quitting loses it.
  if (auto* data = Data::DataManager::Instance()) static_cast<void>(data->Save());
  NextLevelButtonPressSuccess();
}

void EndLevelCanvasController::DoubleRewardAdFail() { engine::Log::Info("Double reward ad fail"); }

// The exit after a win: it leaves out LevelFailed, which the losing exit calls, and only stops the
// tutorial and shows the stage screen.
void EndLevelCanvasController::NextLevelButtonPressSuccess() {
  StopTutorial();
  SwitchTo(CanvasType::Stage);
}

}  // namespace Managers::Canvases
