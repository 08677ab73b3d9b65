#pragma once

#include "gameplay/level/Gift.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Managers {

// The economy's tuning: what extra moves and lives cost.
class PlayerManager : public engine::Component {
 public:
  [[nodiscard]] static PlayerManager* Instance() noexcept { return _instance.Get(); }

  int moveCount = 5;
  int goldAmountForMove = 150;
  int heartCountForGold = 5;
  int goldAmountForHeart = 500;
  int heartCountForAd = 1;

  void ReceiveGift(const Level::Gift& gift);

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<PlayerManager> _instance;
};

}  // namespace Managers
