#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WallClock.h"
#include "services/ads/AdRequestState.h"
#include "services/ads/Density.h"

namespace sdk {
class IAdMediation;
}

namespace AdPack {

// The full-screen ad between levels, paced on the local wall clock. A request is refused while
// the first block after start runs, while neither `minutes` since the last ad nor `count`
// requests have come, and for 30 s after the last ad; otherwise it shows the ad the network has
// ready, or starts loading one. The last ad is the last interstitial or rewarded video closed.
//
// Each shown request ends once: a close runs its completion and reports "ad_shown"; a failed show
// reports the failure and drops the completion. Network events outside a request are ignored.
//
// A wall clock set back before the stored times counts as no time passed, so it never opens the
// first block or lets an ad through early: requests stay refused until the clock passes the
// stored times again (or a closed ad stores a new one).
class InterstitialAd : public engine::Component {
 public:
  static constexpr double kReleaseSeconds = 30;  // the back-to-back guard
  static constexpr double kCloseSeconds = 0.5;   // real time from the close to giving the focus back
  static constexpr double kAllowSeconds = 45;    // the wait of `Allow`

  using State = AdRequestState;
  // What a request came to.
  enum class Decision { Shown, Busy, FirstBlock, Spacing, BackToBack, NotReady };

  // Wiring, set before the first frame; with none nothing is ever ready.
  sdk::IAdMediation* network = nullptr;

  // Asks for an interstitial; `onComplete` runs once if one is shown and closes, and never
  // otherwise. Every call counts as a request, whatever it decides.
  [[nodiscard]] Decision Show(const std::function<void()>& onComplete);
  // More than 30 s since the last ad.
  [[nodiscard]] bool IsRelease() const;
  // Reports a request and asks the network for an interstitial.
  void LoadInterstatial();
  // Restarts the pacing as if an ad had just closed.
  void ResetVariable();
  // Waits 45 s of real time, then allows again. Start it with `StartRoutine`.
  [[nodiscard]] engine::Routine Allow();
  // A request whose completion only logs. Nothing in the game calls it: a developer's probe.
  void TEST_CALL_SHOW();

  [[nodiscard]] State GetState() const;
  [[nodiscard]] static const char* StateName(State state) noexcept { return AdRequestStateName(state); }
  [[nodiscard]] static const char* DecisionName(Decision decision) noexcept;

  [[nodiscard]] const Density& PacingInForce() const noexcept { return _myDensity; }
  [[nodiscard]] int Count() const noexcept { return _count; }
  [[nodiscard]] engine::LocalTime LastAdShowDateTime() const noexcept { return _lastAdShowDateTime; }
  [[nodiscard]] bool IsAllowed() const noexcept { return _isAllow; }
  // The first wall-clock moment at which the next request passes the pacing; none while an
  // interstitial shows.
  [[nodiscard]] std::optional<engine::LocalTime> NextShowAt() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowFailed(const std::string& error);
  void Closed();
  engine::Routine GiveFocusBack();
  [[nodiscard]] engine::LocalTime Now() const;
  [[nodiscard]] std::string NetworkName() const;

  std::function<void()> _onCompleted;
  int _count = 0;
  Density _myDensity;
  engine::LocalTime _lastAdShowDateTime{};
  engine::LocalTime _openDateTime{};
  bool _isAllow = true;
  bool _showing = false;
  std::optional<engine::RoutineHandle> _closing;
};

}  // namespace AdPack
