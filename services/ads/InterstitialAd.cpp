/*
 * Decides by wall-clock pacing whether a request may show an interstitial, and follows a shown one
 * to its end. Show counts the request, runs its checks in a fixed order and, if all pass, takes
 * the focus and hands over to the network, whose events come back through the handlers set in
 * OnEnable. Closed stores a new last-ad time, zeroes the count and loads the next ad, while
 * ShowFailed leaves the pacing as it was. RewardedAd restarts the same pacing through
 * ResetVariable, so both kinds of ad share one spacing.
 */
#include "services/ads/InterstitialAd.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <utility>

#include "core/ZoppEventManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/AdMediation.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteManager.h"

namespace AdPack {

namespace {

constexpr auto kInterstitial = Analytics::AdType::Interstitial;

void Focus(bool on) { Zopp::ZoppEventManager::TriggerEvent("AdFocus", on); }

// Fractional minutes from `from` to `to`; a clock set back before `from` counts as none.
double MinutesSince(engine::LocalTime from, engine::LocalTime to) {
  // The 60-second period turns the difference into minutes: 90 s gives 1.5.
  return std::max(0.0, std::chrono::duration<double, std::ratio<60>>(to - from).count());
}

// The shortest text that reads back as the same number ("1.2", "0.5", "1").
std::string NumberText(double value) {
  char buffer[32];
  // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
  // error code needs no test.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Replace(std::string text, std::string_view hole, const std::string& value) {
  if (const auto at = text.find(hole); at != std::string::npos) text.replace(at, hole.size(), value);
  return text;
}

}  // namespace

const char* InterstitialAd::DecisionName(Decision decision) noexcept {
  switch (decision) {
    case Decision::Shown:
      return "shown";
    case Decision::Busy:
      return "busy";
    case Decision::FirstBlock:
      return "first block";
    case Decision::Spacing:
      return "spacing";
    case Decision::BackToBack:
      return "back to back";
    case Decision::NotReady:
      return "not ready";
  }
  return "?";
}

engine::LocalTime InterstitialAd::Now() const { return GetWorld().Wall().Now(); }

std::string InterstitialAd::NetworkName() const { return network ? network->SdkName() : std::string("None"); }

void InterstitialAd::OnCreate() {
  _openDateTime = Now();
  // The start counts as a last ad, so the 30 s guard and the spacing run from here before any ad
  // has shown.
  _lastAdShowDateTime = _openDateTime;
}

void InterstitialAd::OnStart() {
  if (const auto* remote = Managers::RemoteManager::Instance()) {
    // Copied once: a configuration that changes later does not reach this copy.
    _myDensity = remote->AdDensity();
    return;
  }
  _myDensity = Density{};
  engine::Log::Warning("InterstitialAd: no remote configuration; the default pacing (1 min, 3 requests, 1 min) holds");
}

void InterstitialAd::OnEnable() {
  if (!network) return;
  sdk::InterstitialEvents events;
  // Ready needs no action, because Show asks InterstitialIsReady itself when a request comes.
  events.ready = [] {};
  // Loads also run while nothing is showing, so a load failure is reported whatever _showing says.
  events.loadFailed = [ref = engine::Ref<InterstitialAd>(this)](const std::string& error) {
    if (auto* self = ref.Get())
      if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->AdFailed(self->NetworkName(), kInterstitial, std::nullopt, error);
  };
  events.showSucceeded = [ref = engine::Ref<InterstitialAd>(this)] {
    auto* self = ref.Get();
    if (!self || !self->_showing) return;
    if (auto* analytics = Analytics::AnalyticsManager::Instance())
      analytics->AdLoaded(self->NetworkName(), kInterstitial);
  };
  events.showFailed = [ref = engine::Ref<InterstitialAd>(this)](const std::string& error) {
    if (auto* self = ref.Get()) self->ShowFailed(error);
  };
  events.clicked = [ref = engine::Ref<InterstitialAd>(this)] {
    if (auto* self = ref.Get())
      if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->AdClicked(self->NetworkName(), kInterstitial);
  };
  events.opened = [] {};
  events.closed = [ref = engine::Ref<InterstitialAd>(this)] {
    if (auto* self = ref.Get()) self->Closed();
  };
  network->SetInterstitialEvents(std::move(events));
}

InterstitialAd::State InterstitialAd::GetState() const {
  if (_showing) return State::Showing;
  // Closing lasts while GiveFocusBack waits, so a new request can't take a focus that is about to
  // be released.
  if (_closing && IsRoutineRunning(*_closing)) return State::Closing;
  return State::Idle;
}

// Strictly more: at exactly 30 s the answer is still no, hence the extra microsecond in
// NextShowAt.
bool InterstitialAd::IsRelease() const { return MinutesSince(_lastAdShowDateTime, Now()) * 60 > kReleaseSeconds; }

InterstitialAd::Decision InterstitialAd::Show(const std::function<void()>& onComplete) {
  ++_count;
  // One ad at a time: a second would take the focus the first one gives back.
  if (GetState() != State::Idle) {
    engine::Log::Info("InterstitialAd: an interstitial is on screen; this request shows nothing");
    return Decision::Busy;
  }
  const engine::LocalTime now = Now();
  const double sinceLastAd = MinutesSince(_lastAdShowDateTime, now);
  const double sinceOpen = MinutesSince(_openDateTime, now);
  if (sinceOpen < _myDensity.firstBlockMinutes) {
    engine::Log::Info(Replace(Replace("Oyuna Yeni Girdiği için şu an göstermiyoruz. {0} > {1}", "{0}",
                                      std::to_string(_myDensity.firstBlockMinutes)),
                              "{1}", NumberText(sinceOpen)));
    return Decision::FirstBlock;
  }
  // Either enough time or enough requests lifts the spacing. With 1 minute and 3 requests, 40 s
  // after an ad the second request is refused (2 < 3), while the third goes on to the guard below,
  // which 40 s satisfies.
  if (sinceLastAd < _myDensity.minutes && _count < _myDensity.count) {
    engine::Log::Info("Count veya Time yeterli değil. Daha göstermiyorum.");
    return Decision::Spacing;
  }
  if (!IsRelease()) {
    engine::Log::Info("Ard Arda reklam izlemesini engelledim..");
    return Decision::BackToBack;
  }
  engine::Log::Info("Reklam izle. InterstitialAd");
  if (!network || !network->InterstitialIsReady()) {
    // This load serves a later request: onComplete is dropped, and neither the count nor the
    // last-ad time is reset.
    LoadInterstatial();
    return Decision::NotReady;
  }
  _onCompleted = onComplete;
  // Set before the network call, so an event raised inside it is not taken for a stray one. The
  // result Shown means only that the network was asked; a failure can still arrive through
  // ShowFailed.
  _showing = true;
  Focus(true);
  network->ShowInterstitial();
  return Decision::Shown;
}

void InterstitialAd::LoadInterstatial() {
  if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->AdRequest(NetworkName(), kInterstitial);
  if (network) network->LoadInterstitial();
}

void InterstitialAd::ResetVariable() {
  _lastAdShowDateTime = Now();
  _count = 0;
}

engine::Routine InterstitialAd::Allow() {
  co_await engine::WaitRealSeconds(kAllowSeconds);
  _isAllow = true;
}

void InterstitialAd::TEST_CALL_SHOW() {
  // The probe only looks for the completion's log line; a refusal shows as its absence.
  static_cast<void>(Show([] { engine::Log::Info("InterstitialAd=> Her sey yolunda"); }));
}

void InterstitialAd::ShowFailed(const std::string& error) {
  if (!_showing) {
    engine::Log::Info("InterstitialAd: a show failure with no interstitial showing; ignored");
    return;
  }
  // The request ends here: its completion never runs, and a close that may follow is stray.
  _showing = false;
  _onCompleted = nullptr;
  if (auto* analytics = Analytics::AnalyticsManager::Instance())
    analytics->AdFailed(NetworkName(), kInterstitial, std::nullopt, error);
  Focus(false);
}

void InterstitialAd::Closed() {
  if (!_showing) {
    engine::Log::Info("InterstitialAd: a close with no interstitial showing; ignored");
    return;
  }
  _showing = false;
  ResetVariable();
  _closing = StartRoutine(GiveFocusBack());
  // The member is emptied before the callback runs, so the completion can't run twice. A Show made
  // from inside it meets the Closing state and returns Busy.
  const auto onCompleted = std::exchange(_onCompleted, nullptr);
  if (onCompleted) onCompleted();
  if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->AdShown(NetworkName(), kInterstitial);
  LoadInterstatial();
}

engine::Routine InterstitialAd::GiveFocusBack() {
  co_await engine::WaitRealSeconds(kCloseSeconds);
  // Cleared first, so listeners of the focus event already find the state Idle.
  _closing.reset();
  Focus(false);
}

std::optional<engine::LocalTime> InterstitialAd::NextShowAt() const {
  using std::chrono::microseconds;
  using std::chrono::minutes;
  if (_showing) return std::nullopt;
  // The 30 s guard wants more than 30 s: the first microsecond after.
  engine::LocalTime at =
      _lastAdShowDateTime + std::chrono::seconds(static_cast<int>(kReleaseSeconds)) + microseconds(1);
  if (_myDensity.firstBlockMinutes > 0) at = std::max(at, _openDateTime + minutes(_myDensity.firstBlockMinutes));
  // The spacing holds the next request back by time unless that request reaches the count.
  if (_myDensity.minutes > 0 && _count + 1 < _myDensity.count)
    at = std::max(at, _lastAdShowDateTime + minutes(_myDensity.minutes));
  // The moment may lie in the past, when the pacing already lets a request through; whether the
  // network has an ad is not considered. With a limit of 3, a count of 1 makes the next request
  // the second, still bound by time, and a count of 2 makes it the third, free of the spacing.
  return at;
}

}  // namespace AdPack
