#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "services/ads/AdRequestState.h"

namespace sdk {
class IAdMediation;
}

namespace Analytics {

// What a rewarded video pays for; the screens always ask for Coin.
enum class AdRewardType {
  Reroll = 0,
  Coin = 1,
  QuestX = 2,
  Revive = 3,
  Wheel = 4,
  UnlockCharacter = 5,
  UnlockPlace = 6
};

}  // namespace Analytics

namespace AdPack {

// Rewarded video. Each request runs exactly one of its outcomes, once: the reward (with the close
// callback after it), or the failure. A request made while another shows, or with no video
// available, fails at once without taking the ad focus. The close steps run at the close, and the
// focus goes back with them; a reward the network reports within kLateRewardSeconds after an
// unpaid close still pays (after the close callback). Stray network events outside a request are
// logged and ignored.
class RewardedAd : public engine::Component {
 public:
  static constexpr double kLateRewardSeconds = 0.5;
  static constexpr const char* kNotAvailable = "Rewarded_not_available";
  static constexpr const char* kBusy = "Rewarded_busy";

  using State = AdRequestState;

  [[nodiscard]] static RewardedAd* Instance() noexcept { return _instance.Get(); }

  // Wiring, set before the first frame; with none every request fails as "not available".
  sdk::IAdMediation* network = nullptr;

  void Show(Analytics::AdRewardType rewardType, const std::function<void()>& onRewarded,
            const std::function<void()>& onFail, const std::function<void()>& onClosed = {});

  [[nodiscard]] State GetState() const noexcept { return _state; }
  [[nodiscard]] static const char* StateName(State state) noexcept { return AdRequestStateName(state); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct Request {
    Analytics::AdRewardType kind = Analytics::AdRewardType::Coin;
    std::function<void()> onRewarded;
    std::function<void()> onFail;
    std::function<void()> onClosed;
    bool rewarded = false;
  };

  void Started();
  void Rewarded();
  void ShowFailed(const std::string& error);
  void Closed();
  // The interstitial pacing, the reports, the callbacks and the focus given back.
  void CloseSteps();
  // The request is over: the next Show may start one.
  void EndRequest();
  engine::Routine WaitForLateReward();
  [[nodiscard]] std::string NetworkName() const;

  static inline engine::Ref<RewardedAd> _instance;
  State _state = State::Idle;
  std::optional<Request> _request;
  std::optional<engine::RoutineHandle> _grace;
};

}  // namespace AdPack
