#pragma once

#include "gameplay/level/Gift.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Managers {

// The shop's prices, which the screens offer, and the gifts a level or a reward grants. Gifts go
// into the save record in memory; whoever granted them writes the file at its save point.
class PlayerManager : public engine::Component {
 public:
  [[nodiscard]] static PlayerManager* Instance() noexcept { return _instance.Get(); }

  int moveCount = 5;             // moves one extra-moves offer grants
  int goldAmountForMove = 150;   // its price
  int heartCountForGold = 5;     // lives the lives-for-gold offer grants
  int goldAmountForHeart = 500;  // its price
  int heartCountForAd = 1;       // lives one rewarded ad grants

  // Adds a power-up or gold gift to the save record. A first-of-its-kind power-up gift takes its
  // amount from the remote configuration when that has one for the kind; a negative remote
  // amount grants nothing. Additions stop at the largest count instead of overflowing. A Heart
  // gift is not granted.
  void ReceiveGift(const Level::Gift& gift);
  // Deletes every preference key.
  void ResetPrefs();

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<PlayerManager> _instance;
  bool _isFirstLog = false;  // nothing reads it
};

}  // namespace Managers
