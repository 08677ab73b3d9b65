#include "screens/EndLevelCanvasController.h"

#include "core/save/DataManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PlayerManager.h"
#include "platform/engine/SceneObject.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"

namespace Managers::Canvases {

void EndLevelCanvasController::SpecialEnabling() {
  const auto* level = Level::LevelManager::Instance();
  const bool won = level && level->IsSuccess();
  if (titleText) titleText->text = won ? "LEVEL COMPLETE" : "OUT OF MOVES";
  if (detailText && level)
    detailText->text = won ? "+" + std::to_string(level->GoldAwardOnLevel) + " GOLD   " +
                                 std::to_string(level->KissCountOnLevel) + " KISSES"
                           : std::to_string(level->KissCountOnLevel) + " KISSES";
  if (successButtons) successButtons->SetActive(won);
  if (failButtons) failButtons->SetActive(!won);
}

void EndLevelCanvasController::ContinueButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Stage});
}

void EndLevelCanvasController::ExtraMovesForGoldButtonPress() {
  auto* data = Data::DataManager::Instance();
  const auto* player = PlayerManager::Instance();
  auto* level = Level::LevelManager::Instance();
  // The offer stands only while its level is in play and out of moves.
  if (!data || !data->UserData() || !player || !level || !level->InLevel() || level->IsSuccess() ||
      level->ExtraHealed())
    return;
  auto& save = *data->UserData();
  if (save.GoldAmount() < player->goldAmountForMove) return;
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  save.SetGoldAmount(save.GoldAmount() - player->goldAmountForMove);
  level->IncreaseMove(player->moveCount);
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::InGame});
}

void EndLevelCanvasController::GiveUpButtonPress() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (auto* level = Level::LevelManager::Instance(); level && level->InLevel()) level->LevelFailed();
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::Stage});
}

}  // namespace Managers::Canvases
