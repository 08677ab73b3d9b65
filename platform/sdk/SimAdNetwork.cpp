/*
 * Plays out ads on a simulated timeline: show and load calls settle the outcome and queue timed
 * steps through At, and Tick runs those steps, which update state and fire the game's handlers.
 * Rewarded videos and interstitials share one script of outcomes and one place on screen, held in
 * _showing. A step that ends a show clears _showing before it fires the close, so a close handler
 * no longer finds that ad on screen.
 */
#include "platform/sdk/SimAdNetwork.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sdk {

namespace {

struct OutcomeName {
  AdOutcome outcome;
  const char* name;
};

constexpr std::array kOutcomeNames{
    OutcomeName{AdOutcome::Watched, "watched"},         OutcomeName{AdOutcome::ClosedEarly, "early"},
    OutcomeName{AdOutcome::ShowFailed, "showfail"},     OutcomeName{AdOutcome::RewardAfterClose, "late"},
    OutcomeName{AdOutcome::FailThenClose, "failclose"}, OutcomeName{AdOutcome::DuplicateClose, "dupclose"},
    OutcomeName{AdOutcome::Unavailable, "unavailable"},
};

template <typename... Args, typename F>
void Fire(const F& handler, Args&&... args) {
  if (handler) {
    auto copy = handler;  // a handler may replace the events it belongs to
    copy(std::forward<Args>(args)...);
  }
}

}  // namespace

std::optional<AdOutcome> ParseAdOutcome(const std::string& text) {
  for (const auto& entry : kOutcomeNames)
    if (text == entry.name) return entry.outcome;
  return std::nullopt;
}

const char* AdOutcomeName(AdOutcome outcome) {
  for (const auto& entry : kOutcomeNames)
    if (entry.outcome == outcome) return entry.name;
  return "?";
}

SimAdNetwork::SimAdNetwork(SimAdSettings settings)
    : _settings(std::move(settings)),
      _rewardedAvailable(_settings.rewardedAvailable),
      _interstitialReady(_settings.interstitialReadyAtStart) {}

void SimAdNetwork::Tick(double realTime) {
  // Time never runs backwards: an earlier realTime leaves _now where it was.
  _now = std::max(_now, realTime);
  // Events scheduled by a running event wait for the next tick when they fall due later.
  while (true) {
    // The search starts afresh each round because a step may add or remove entries. Steps due at
    // the same time run in the order they were queued, which keeps a failure ahead of its close.
    auto due = std::min_element(_pending.begin(), _pending.end(), [](const Pending& a, const Pending& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The small tolerance absorbs rounding in added seconds: a step due at 0.1 + 0.2 still runs
    // when _now is 0.3.
    if (due == _pending.end() || due->due > _now + 1e-9) break;
    // The step leaves the list before it runs, since it may call At, and a growing vector would
    // invalidate the iterator.
    auto run = std::move(due->run);
    _pending.erase(due);
    run();
  }
}

std::optional<SimAdNetwork::Showing> SimAdNetwork::CurrentShow() const {
  if (!_showing) return std::nullopt;
  Showing showing = *_showing;
  // During a tick _now can be past the end while the closing step still waits its turn, so the
  // remainder stops at zero.
  showing.remainingSeconds = std::max(0.0, _showEnds - _now);
  return showing;
}

Subscription SimAdNetwork::SubscribeImpressions(std::function<void(const std::optional<ImpressionData>&)> handler) {
  if (!handler) return {};
  const std::uint64_t id = ++_impressionSubscriptions;
  _impressionHandlers->emplace(id, std::move(handler));
  return Subscription([handlers = std::weak_ptr<ImpressionHandlers>(_impressionHandlers), id] {
    if (const auto alive = handlers.lock()) alive->erase(id);
  });
}

bool SimAdNetwork::RewardedIsAvailable() {
  // Asking uses up an Unavailable at the front; other outcomes stay queued for the show itself.
  if (!_script.empty() && _script.front() == AdOutcome::Unavailable) {
    _script.pop_front();
    return false;
  }
  return _rewardedAvailable && !_showing;
}

void SimAdNetwork::At(double due, std::function<void()> run) {
  _pending.push_back({due, _order++, std::move(run), _showing ? _showSerial : 0});
}

bool SimAdNetwork::CloseByPlayer() {
  if (!_showing) return false;
  ++playerCloses;
  const AdUnit unit = _showing->unit;
  // What this show still had ahead (its end, a late reward, a second close, the reload) is dropped;
  // what fell due already (its opening) still runs first.
  std::erase_if(_pending,
                [this](const Pending& pending) { return pending.show == _showSerial && pending.due > _now + 1e-9; });
  _showing.reset();
  if (unit == AdUnit::Rewarded) {
    At(_now, [this] { Fire(_rewarded.closed); });
    // The reload counts from this close. With a 5 second show begun at 0, a 1 second reload and a
    // close at 2, the video is available again at 3, not at 6.
    At(_now + _settings.rewardedReloadSeconds, [this] {
      _rewardedAvailable = true;
      Fire(_rewarded.availability, true);
    });
  } else {
    At(_now, [this] { Fire(_interstitial.closed); });
  }
  return true;
}

AdOutcome SimAdNetwork::NextOutcome() {
  if (_script.empty()) return AdOutcome::Watched;
  const AdOutcome outcome = _script.front();
  _script.pop_front();
  return outcome;
}

void SimAdNetwork::Impression() {
  if (!_settings.sendImpression) return;
  impressions.push_back(_settings.impression);
  // Working on a copy also means that a subscription ended by an earlier handler is still called
  // for this impression.
  const ImpressionHandlers handlers = *_impressionHandlers;  // a handler may subscribe or end one
  for (const auto& [id, handler] : handlers) handler(_settings.impression);
}

void SimAdNetwork::ShowRewarded() {
  ++rewardedShows;
  // The outcome is taken from the script even if the show is then refused for lack of an ad or
  // because another is on screen.
  AdOutcome outcome = NextOutcome();
  if (outcome == AdOutcome::Unavailable || !_rewardedAvailable || _showing) outcome = AdOutcome::ShowFailed;
  const double now = _now;
  const std::string error = _settings.showFailError;
  if (outcome == AdOutcome::ShowFailed || outcome == AdOutcome::FailThenClose) {
    At(now, [this, error] { Fire(_rewarded.showFailed, error); });
    if (outcome == AdOutcome::FailThenClose) At(now, [this] { Fire(_rewarded.closed); });
    return;
  }
  _rewardedAvailable = false;
  At(now, [this] { Fire(_rewarded.availability, false); });
  const double length = outcome == AdOutcome::ClosedEarly ? _settings.earlyCloseSeconds : _settings.showSeconds;
  // _showing and the serial are set before the steps below are queued, so At ties those steps to
  // this show. The availability change above was queued earlier and carries 0.
  _showing = Showing{AdUnit::Rewarded, length, length};
  ++_showSerial;
  _showEnds = now + length;
  At(now, [this] {
    Fire(_rewarded.opened);
    Fire(_rewarded.started);
    Impression();
  });
  const double end = now + length;
  const std::string placement = "DefaultRewardedVideo";
  // Failures have returned and Unavailable became one of them, so the default case serves Watched
  // and DuplicateClose.
  switch (outcome) {
    case AdOutcome::ClosedEarly:
      At(end, [this] {
        _showing.reset();
        Fire(_rewarded.closed);
      });
      break;
    case AdOutcome::RewardAfterClose:
      At(end, [this] {
        _showing.reset();
        Fire(_rewarded.ended);
        Fire(_rewarded.closed);
      });
      // With a 5 second show from 0 and a delay of 0.2, the close is due at 5 and the reward at
      // 5.2.
      At(end + _settings.lateRewardSeconds, [this, placement] { Fire(_rewarded.rewarded, placement); });
      break;
    default:
      At(end, [this, placement, outcome] {
        _showing.reset();
        Fire(_rewarded.ended);
        Fire(_rewarded.rewarded, placement);
        Fire(_rewarded.closed);
        if (outcome == AdOutcome::DuplicateClose) Fire(_rewarded.closed);
      });
      break;
  }
  At(end + _settings.rewardedReloadSeconds, [this] {
    _rewardedAvailable = true;
    Fire(_rewarded.availability, true);
  });
}

void SimAdNetwork::LoadInterstitial() {
  ++interstitialLoads;
  // A repeated call while loading or ready is counted but queues nothing, so it brings no event of
  // its own.
  if (_interstitialLoading || _interstitialReady) return;
  _interstitialLoading = true;
  At(_now + _settings.interstitialLoadSeconds, [this] {
    _interstitialLoading = false;
    // The error setting is read when the load ends, so a change made meanwhile through Settings
    // decides the result.
    if (_settings.interstitialLoadError) {
      Fire(_interstitial.loadFailed, *_settings.interstitialLoadError);
    } else {
      _interstitialReady = true;
      Fire(_interstitial.ready);
    }
  });
}

void SimAdNetwork::ShowInterstitial() {
  ++interstitialShows;
  AdOutcome outcome = NextOutcome();
  const double now = _now;
  if (!_interstitialReady || _showing || outcome == AdOutcome::Unavailable) {
    At(now, [this] { Fire(_interstitial.showFailed, std::string("No ads to show")); });
    return;
  }
  // Cleared before scripted failures are handled, so a failed show also uses up the loaded
  // interstitial. A failed rewarded show leaves its availability alone.
  _interstitialReady = false;
  const std::string error = _settings.showFailError;
  if (outcome == AdOutcome::ShowFailed || outcome == AdOutcome::FailThenClose) {
    At(now, [this, error] { Fire(_interstitial.showFailed, error); });
    if (outcome == AdOutcome::FailThenClose) At(now, [this] { Fire(_interstitial.closed); });
    return;
  }
  const double length = outcome == AdOutcome::ClosedEarly ? _settings.earlyCloseSeconds : _settings.showSeconds;
  _showing = Showing{AdUnit::Interstitial, length, length};
  ++_showSerial;
  _showEnds = now + length;
  At(now, [this] {
    Fire(_interstitial.opened);
    Fire(_interstitial.showSucceeded);
    Impression();
  });
  // Interstitials have no reward, so RewardAfterClose ends here just as Watched does, with a
  // single close.
  At(now + length, [this, outcome] {
    _showing.reset();
    Fire(_interstitial.closed);
    if (outcome == AdOutcome::DuplicateClose) Fire(_interstitial.closed);
  });
}

void SimAdNetwork::LoadBanner(BannerSize size, BannerPosition position) {
  (void)size;
  banner.push_back(position == BannerPosition::Bottom ? "load bottom" : "load top");
}

}  // namespace sdk
