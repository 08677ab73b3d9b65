/*
 * Turns gifts into larger counts in the save record: ReceiveGift picks the field from the gift's
 * item, and for the power-up kinds PowerUpAmount decides how many to add. Gold takes the gift's
 * own count and does not consult the remote configuration. Without a save record the method logs a
 * warning and changes nothing.
 */
#include "gameplay/level/PlayerManager.h"

#include <algorithm>

#include "core/SaturatingAdd.h"
#include "core/save/DataManager.h"
#include "gameplay/features/PowerUpType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/RemoteManager.h"

namespace Managers {

using Level::ItemType;
using PowerUp::PowerUpType;

namespace {

// The remote amount stands in for the count of a first gift of its kind, 0 included; the remote
// text is outside input, and a negative amount would leave a stock below 0, so it grants nothing.
[[nodiscard]] int PowerUpAmount(const Level::Gift& gift, PowerUpType type) {
  if (!gift.firstTimeGiftOfThisType) return gift.count;
  const RemoteManager* remote = RemoteManager::Instance();
  // No remote manager and no remote entry for the kind both come out as nullopt, and then the
  // gift's own count stands.
  const auto config = remote ? remote->GetPowerUpConfig(type) : std::nullopt;
  return config ? std::max(config->Amount, 0) : gift.count;
}

}  // namespace

void PlayerManager::OnCreate() {
  _instance = this;
  engine::Application::SetTargetFrameRate(60);
}

void PlayerManager::ReceiveGift(const Level::Gift& gift) {
  Data::DataManager* data = Data::DataManager::Instance();
  if (!data || !data->UserData()) {
    engine::Log::Warning("PlayerManager: no save record to grant a " + EnumText(gift.item) + " gift to");
    return;
  }
  Data::UserSave& save = *data->UserData();
  Data::UserPowerUpData& stock = save.UserPowerUpData();
  switch (gift.item) {
    case ItemType::Cupid:
      // With 2 arrows in stock, a first gift of count 3 and a remote amount of 5, the stock
      // becomes 7; a later gift of count 3 adds just 3.
      stock.cupidArrowCount = SaturatingAdd(stock.cupidArrowCount, PowerUpAmount(gift, PowerUpType::CupidArrow));
      return;
    case ItemType::Shuffle:
      stock.shuffleCount = SaturatingAdd(stock.shuffleCount, PowerUpAmount(gift, PowerUpType::Shuffle));
      return;
    case ItemType::Seal:
      stock.sealCount = SaturatingAdd(stock.sealCount, PowerUpAmount(gift, PowerUpType::Seal));
      return;
    case ItemType::Gold:
      save.SetGoldAmount(SaturatingAdd(save.GoldAmount(), gift.count));
      return;
    // Leaves the switch instead of returning, so it reaches the warning below.
    case ItemType::Heart:
      break;
  }
  engine::Log::Warning("PlayerManager: a " + EnumText(gift.item) + " gift is not granted");
}

void PlayerManager::ResetPrefs() {
  if (auto* store = storage::PreferenceStore::Current()) store->DeleteAll();
}

}  // namespace Managers
