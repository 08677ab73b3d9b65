#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdMediation.h"

namespace sdk {

// How the next shown ad ends.
// - Watched: opened, started, an impression, then after the show time ended, rewarded, closed.
// - ClosedEarly: opened, started, an impression, closed after the early-close time, no reward.
// - ShowFailed: show-failed only.
// - RewardAfterClose: as Watched, but the reward comes `lateRewardSeconds` after the close.
// - FailThenClose: show-failed, then a close.
// - DuplicateClose: as Watched, then a second close.
// - Unavailable: the next availability check answers false and uses the outcome up; an
//   interstitial taking it fails its show as not ready.
enum class AdOutcome { Watched, ClosedEarly, ShowFailed, RewardAfterClose, FailThenClose, DuplicateClose, Unavailable };

[[nodiscard]] std::optional<AdOutcome> ParseAdOutcome(const std::string& text);
[[nodiscard]] const char* AdOutcomeName(AdOutcome outcome);

struct SimAdSettings {
  std::string sdkName = "LocalAds";
  bool rewardedAvailable = true;
  double rewardedReloadSeconds = 1.0;  // availability comes back this long after a show
  double showSeconds = 5.0;            // real time a watched ad takes
  double earlyCloseSeconds = 1.0;      // when a player closes early
  double lateRewardSeconds = 0.2;      // a reward after the close comes this much later
  std::string showFailError = "Show failed";
  bool interstitialReadyAtStart = true;
  double interstitialLoadSeconds = 1.0;
  std::optional<std::string> interstitialLoadError;  // set: every load fails with it
  std::optional<ImpressionData> impression = ImpressionData{0.01, "SimNetwork", "sim-unit", "sim-instance"};
  bool sendImpression = true;  // false: no impression at all; an absent record is `impression` empty
};

// The local stand-in for the ad-mediation SDK. Its time is real time, pushed in by `Tick` once a
// frame (game time stands still while an ad shows). Everything the game asks is recorded for
// tests; every event is delivered from `Tick`.
class SimAdNetwork final : public IAdMediation {
 public:
  explicit SimAdNetwork(SimAdSettings settings = {});

  // Runs every event that has fallen due by `realTime`, in due order.
  void Tick(double realTime);
  // The test twin's clock: moves real time on by hand.
  void Advance(double seconds) { Tick(_now + seconds); }
  [[nodiscard]] double Now() const noexcept { return _now; }

  // Outcomes for the next ads, first in first out; with none queued an ad is watched.
  void ScriptNext(AdOutcome outcome) { _script.push_back(outcome); }
  [[nodiscard]] const std::deque<AdOutcome>& Script() const noexcept { return _script; }
  [[nodiscard]] SimAdSettings& Settings() noexcept { return _settings; }

  // The ad on screen, for the desktop card.
  struct Showing {
    AdUnit unit = AdUnit::Rewarded;
    double remainingSeconds = 0;
    double lengthSeconds = 0;  // the whole show, as it was when it began
  };
  [[nodiscard]] std::optional<Showing> CurrentShow() const;

  // The player closes the ad on screen now, as a player does before the end: whatever the show
  // was going to do, it ends as a close without a reward (no ended, no rewarded, one close, also
  // for a scripted late reward or duplicate close), delivered by the next tick. A rewarded video
  // is available again the reload time after this close. Without an ad on screen it does nothing
  // and answers false. A player who waits lets the show end as it was scripted.
  bool CloseByPlayer();

  // IAdMediation
  void Init(const std::string& appKey, AdUnit unit) override { inits.push_back({appKey, unit}); }
  void SetConsent(bool personalised) override { consents.push_back(personalised); }
  void SetNetworkTracking(bool enabled) override { networkTracking.push_back(enabled); }
  void ValidateIntegration() override { ++validateCount; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  [[nodiscard]] std::string SdkName() const override { return _settings.sdkName; }
  [[nodiscard]] Subscription SubscribeImpressions(
      std::function<void(const std::optional<ImpressionData>&)> handler) override;

  [[nodiscard]] bool RewardedIsAvailable() override;
  void ShowRewarded() override;
  void SetRewardedEvents(RewardedEvents events) override { _rewarded = std::move(events); }

  [[nodiscard]] bool InterstitialIsReady() const override { return _interstitialReady; }
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void SetInterstitialEvents(InterstitialEvents events) override { _interstitial = std::move(events); }

  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override { banner.push_back("display"); }
  void HideBanner() override { banner.push_back("hide"); }
  void DestroyBanner() override { banner.push_back("destroy"); }

  // Records.
  struct InitCall {
    std::string appKey;
    AdUnit unit;
    bool operator==(const InitCall&) const = default;
  };
  std::vector<InitCall> inits;
  std::vector<bool> consents;
  std::vector<bool> networkTracking;
  int validateCount = 0;
  std::vector<bool> pauses;
  int rewardedShows = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  int playerCloses = 0;
  std::vector<std::string> banner;
  std::vector<std::optional<ImpressionData>> impressions;

 private:
  struct Pending {
    double due = 0;
    std::uint64_t order = 0;
    std::function<void()> run;
    std::uint64_t show = 0;  // the show it was planned for while that show was on screen; 0 for none
  };

  void At(double due, std::function<void()> run);
  AdOutcome NextOutcome();
  void Impression();

  SimAdSettings _settings;
  double _now = 0;
  std::deque<AdOutcome> _script;
  std::vector<Pending> _pending;
  std::uint64_t _order = 0;
  RewardedEvents _rewarded;
  InterstitialEvents _interstitial;
  // By subscription, in subscription order; shared with the subscriptions, which may outlive it.
  using ImpressionHandlers = std::map<std::uint64_t, std::function<void(const std::optional<ImpressionData>&)>>;
  std::shared_ptr<ImpressionHandlers> _impressionHandlers = std::make_shared<ImpressionHandlers>();
  std::uint64_t _impressionSubscriptions = 0;
  bool _rewardedAvailable = true;
  bool _interstitialReady = false;
  bool _interstitialLoading = false;
  std::optional<Showing> _showing;
  double _showEnds = 0;
  std::uint64_t _showSerial = 0;  // counts the shows that went on screen
};

}  // namespace sdk
