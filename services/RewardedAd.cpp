/*
 * Runs one rewarded-video request at a time, from Show through the network's events to a payout,
 * an unpaid end or a failure. Show fills _request and moves _state from Idle to Showing; the
 * handlers registered in OnStart act only while a request stands. A reward during the video is
 * merely marked and is paid at the close, while an unpaid close leaves the state at Closing for a
 * short grace. The "AdFocus" event goes out as true at the show and as false at the close or
 * failure, which is how AdManager learns when to freeze the game.
 */
#include "services/RewardedAd.h"

#include <string>
#include <utility>

#include "core/ZoppEventManager.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdMediation.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAd.h"

namespace AdPack {

namespace {

constexpr auto kVideo = Analytics::AdType::RewardedVideo;

void Focus(bool on) { Zopp::ZoppEventManager::TriggerEvent("AdFocus", on); }

}  // namespace

void RewardedAd::OnCreate() {
  // The first one keeps the slot; a later duplicate neither replaces it nor clears it in
  // OnDestroy.
  if (!_instance) _instance = this;
}

void RewardedAd::OnDestroy() {
  if (_instance.Get() == this) _instance = {};
}

void RewardedAd::OnStart() {
  if (!network) return;
  sdk::RewardedEvents events;
  // Each handler tests its Ref first, so an event whose Ref yields null is dropped.
  events.started = [ref = engine::Ref<RewardedAd>(this)] {
    if (auto* self = ref.Get()) self->Started();
  };
  events.rewarded = [ref = engine::Ref<RewardedAd>(this)](const std::string&) {
    if (auto* self = ref.Get()) self->Rewarded();
  };
  events.showFailed = [ref = engine::Ref<RewardedAd>(this)](const std::string& error) {
    if (auto* self = ref.Get()) self->ShowFailed(error);
  };
  events.closed = [ref = engine::Ref<RewardedAd>(this)] {
    if (auto* self = ref.Get()) self->Closed();
  };
  network->SetRewardedEvents(std::move(events));
}

std::string RewardedAd::NetworkName() const { return network ? network->SdkName() : std::string("None"); }

void RewardedAd::Show(Analytics::AdRewardType rewardType, const std::function<void()>& onRewarded,
                      const std::function<void()>& onFail, const std::function<void()>& onClosed) {
  auto* analytics = Analytics::AnalyticsManager::Instance();
  // Reported before the checks, so a refused request appears as a request and then as a failure.
  if (analytics) analytics->AdRequest(NetworkName(), kVideo, rewardType);
  const char* refusal = nullptr;
  if (_state != State::Idle) refusal = kBusy;  // the request showing keeps its callbacks
  else if (!network || !network->RewardedIsAvailable()) refusal = kNotAvailable;
  if (refusal) {
    if (analytics) analytics->AdFailed(NetworkName(), kVideo, rewardType, refusal);
    if (onFail) onFail();
    return;
  }
  // Request and state are in place before ShowRewarded, so an event raised inside that call
  // already finds them.
  _request = Request{rewardType, onRewarded, onFail, onClosed, false};
  _state = State::Showing;
  Focus(true);
  network->ShowRewarded();
}

void RewardedAd::Started() {
  if (_state != State::Showing) return;
  if (auto* analytics = Analytics::AnalyticsManager::Instance())
    analytics->AdLoaded(NetworkName(), kVideo, _request->kind);
}

void RewardedAd::Rewarded() {
  // The Idle test must come first, because _request is empty then. A second reward for the same
  // request stops here too.
  if (_state == State::Idle || _request->rewarded) {
    engine::Log::Info("RewardedAd: a reward with no request showing; ignored");
    return;
  }
  _request->rewarded = true;
  if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->AdRewarded(NetworkName(), _request->kind);
  // While the video still shows, the mark is enough: CloseSteps pays it.
  if (_state != State::Closing) return;
  // Within the grace after an unpaid close: paid still, the close steps long done.
  if (_grace) StopRoutine(*_grace);
  _grace.reset();
  const auto onRewarded = std::move(_request->onRewarded);
  // The request ends before the callback runs, so this callback may call Show again; one run from
  // CloseSteps would be refused as busy.
  EndRequest();
  if (onRewarded) onRewarded();
}

void RewardedAd::ShowFailed(const std::string& error) {
  if (_state != State::Showing) {
    engine::Log::Info("RewardedAd: a show failure with no request showing; ignored");
    return;
  }
  if (auto* analytics = Analytics::AnalyticsManager::Instance())
    analytics->AdFailed(NetworkName(), kVideo, _request->kind, error);
  const auto onFail = std::move(_request->onFail);
  // _state is still Showing, so a Show made from onFail is refused with kBusy.
  if (onFail) onFail();
  _request.reset();
  Focus(false);
  _state = State::Idle;
}

void RewardedAd::Closed() {
  if (_state != State::Showing) {
    engine::Log::Info("RewardedAd: a close with no request showing; ignored");
    return;
  }
  const bool paid = _request->rewarded;
  CloseSteps();
  if (paid) {
    EndRequest();
    return;
  }
  // The network may report the reward just after the close: for a moment it still pays.
  _state = State::Closing;
  // Show stays busy during this wait. After an unpaid close at 10.0 s, a reward at 10.3 s pays and
  // stops the routine, while one at 10.6 s finds Idle and is ignored.
  _grace = StartRoutine(WaitForLateReward());
}

engine::Routine RewardedAd::WaitForLateReward() {
  co_await engine::WaitRealSeconds(kLateRewardSeconds);
  _grace.reset();
  EndRequest();
}

void RewardedAd::EndRequest() {
  _request.reset();
  _state = State::Idle;
}

void RewardedAd::CloseSteps() {
  // A closed video, paid or not, counts as the last ad for the interstitial's pacing.
  if (const auto* manager = AdManager::Instance())
    if (auto* interstitial = manager->Interstitial()) interstitial->ResetVariable();
  auto* analytics = Analytics::AnalyticsManager::Instance();
  if (analytics) analytics->AdShown(NetworkName(), kVideo, _request->kind);
  if (_request->rewarded) {
    if (const auto onRewarded = std::move(_request->onRewarded)) onRewarded();
  } else if (analytics) {
    analytics->AdReject(NetworkName(), kVideo, _request->kind);
  }
  if (const auto onClosed = std::move(_request->onClosed)) onClosed();
  Focus(false);
}

}  // namespace AdPack
