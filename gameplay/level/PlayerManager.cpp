#include "gameplay/level/PlayerManager.h"

#include "core/save/DataManager.h"

namespace Managers {

void PlayerManager::ReceiveGift(const Level::Gift& gift) {
  auto* data = Data::DataManager::Instance();
  if (!data || !data->UserData()) return;
  auto& save = *data->UserData();
  switch (gift.item) {
    case Level::ItemType::Cupid: save.UserPowerUpData().cupidArrowCount += gift.count; break;
    case Level::ItemType::Shuffle: save.UserPowerUpData().shuffleCount += gift.count; break;
    case Level::ItemType::Seal: save.UserPowerUpData().sealCount += gift.count; break;
    case Level::ItemType::Gold: save.SetGoldAmount(save.GoldAmount() + gift.count); break;
    case Level::ItemType::Heart: break;
  }
}

}  // namespace Managers
