#include "screens/StageCanvas.h"

#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/PlayerManager.h"
#include "gameplay/level/StageData.h"
#include "platform/engine/SceneObject.h"
#include "screens/SFXManager.h"

namespace Managers::Canvases {

void StageCanvas::SpecialEnabling() {
  GameManager* game = GameManager::Instance();
  if (game) game->MainMenuCameraSettings();
  if (game && game->CurrentStage() && stageText) stageText->text = game->CurrentStage()->stageName;
  if (game && game->CurrentLevel() && levelText)
    levelText->text = "LEVEL " + std::to_string(game->CurrentLevel()->levelID);
  if (const auto* data = Data::DataManager::Instance(); data && goldText && data->UserData())
    goldText->text = std::to_string(data->UserData()->GoldAmount());
  if (const auto* hearts = Data::MyHeartManager::Instance(); hearts && heartText)
    heartText->text = std::to_string(hearts->CurrentHeart());
}

void StageCanvas::PlayButtonPress() {
  const auto* hearts = Data::MyHeartManager::Instance();
  const auto* debug = DebugManager::Instance();
  if (!(debug && debug->UnlimitedHealth) && (!hearts || hearts->CurrentHeart() <= 0)) {
    if (extraMoveUI) extraMoveUI->SetActive(true);
    return;
  }
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (GameManager* game = GameManager::Instance()) game->StartGame();
  DisableCanvas();
}

void StageCanvas::ExtraMoveGoldButtonPress() {
  auto* data = Data::DataManager::Instance();
  const auto* player = PlayerManager::Instance();
  auto* hearts = Data::MyHeartManager::Instance();
  if (!data || !data->UserData() || !player || !hearts) return;
  auto& save = *data->UserData();
  if (save.GoldAmount() < player->goldAmountForHeart) return;
  save.SetGoldAmount(save.GoldAmount() - player->goldAmountForHeart);
  hearts->IncreaseHeartAmount(player->heartCountForGold);
  if (extraMoveUI) extraMoveUI->SetActive(false);
}

void StageCanvas::ExtraMoveCancelButtonPress() {
  if (extraMoveUI) extraMoveUI->SetActive(false);
}

}  // namespace Managers::Canvases
