#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Analytics {

// The reward kind of a rewarded-ad request; the screens always ask for Coin.
enum class AdRewardType { None = 0, Coin = 1 };

}  // namespace Analytics

namespace AdPack {

// Rewarded video. Until the ad network stand-in exists no video is ever available, so a request
// fails at once and runs its failure callback, as a real network without fill does.
class RewardedAd : public engine::Component {
 public:
  [[nodiscard]] static RewardedAd* Instance() noexcept { return _instance.Get(); }

  void Show(Analytics::AdRewardType rewardType, const std::function<void()>& onRewarded,
            const std::function<void()>& onFail, const std::function<void()>& onClosed = {}) {
    (void)rewardType;
    (void)onRewarded;
    (void)onClosed;
    if (onFail) onFail();
  }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<RewardedAd> _instance;
};

}  // namespace AdPack
