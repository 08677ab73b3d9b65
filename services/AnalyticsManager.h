#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/sdk/ImpressionData.h"
#include "platform/sdk/ProductAnalytics.h"
#include "services/RewardedAd.h"

namespace Analytics {

// The kind of ad an ad event is about.
enum class AdType { RewardedVideo, Interstitial };

// The one door through which the game reports to its two analytics back ends, the product one
// (named events with typed parameters, user properties) and the game one (progression, design
// and ad events). One facade lives for the whole run, kept across scene loads; a second one
// removes its own object.
//
// At creation it starts the product back end's dependency check, keeps itself, and initialises
// the game back end. When the check answers "available" (on the main thread, a frame later at the
// earliest) it switches collection on and raises "OnCheckFinishAnalytics"; while enabled, the
// facade listens to that and sends the app-open event, so app-open goes out once a run.
//
// Product event names have every ":" replaced by "_"; design events keep ":" as the separator.
// While DEBUG is set every report is skipped except the impression revenue.
class AnalyticsManager : public engine::Component {
 public:
  bool DEBUG = false;

  [[nodiscard]] static AnalyticsManager* Instance() noexcept { return _instance.Get(); }

  void StartTutorial();
  void StepTutorial(int step);
  // One pair of events per won round: "progress_completion", then "completed_lvl_{lvl}".
  void CompleteProgress(int lvl, int tScore, int rCount);
  // One pair per lost round: "progress_fail" with one "unreached_target_N" per open goal (N its
  // 1-based place in `targets`), then "failed_lvl_{lvl}".
  void FailProgress(int lvl, int tScore, const std::vector<std::string>& targets, int rCount);
  void Event(const std::string& eventName, const std::string& eventValue);
  void SetAUserProperty(const std::string& pName, const std::string& value);

  void AdRequest(const std::string& network, AdType type, std::optional<AdRewardType> rewardType = std::nullopt);
  void AdLoaded(const std::string& network, AdType type, std::optional<AdRewardType> rewardType = std::nullopt);
  void AdShown(const std::string& network, AdType type, std::optional<AdRewardType> rewardType = std::nullopt);
  void AdReject(const std::string& network, AdType type, AdRewardType rewardType);
  void AdFailed(const std::string& network, AdType type, std::optional<AdRewardType> rewardType,
                const std::string& reason);
  void AdClicked(const std::string& network, AdType type, std::optional<AdRewardType> rewardType = std::nullopt);
  void AdRewarded(const std::string& network, AdRewardType rewardType);
  // "ad_impression" straight to the product back end, also while DEBUG is set. `sdkName` is the
  // mediation SDK's name; the event carries it with a lower-case first letter.
  void AdRevenue(const sdk::ImpressionData& impression, const std::string& sdkName);

  // The app-open event (the listener of "OnCheckFinishAnalytics").
  void GameStart();

  // Product events: the name's ":" become "_"; a list of parameters passes unchanged, while the
  // one-parameter forms also replace ":" in the parameter's name and in a text value.
  void BackendLog(const std::string& name);
  void BackendLog(const std::string& name, const std::vector<sdk::AnalyticsParam>& params);
  void BackendLog(const std::string& name, const std::string& parameterName, std::int64_t value);
  void BackendLog(const std::string& name, const std::string& parameterName, double value);
  void BackendLog(const std::string& name, const std::string& parameterName, const std::string& value);

  [[nodiscard]] static std::string ProductName(const std::string& text);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class AdAction { Request, Loaded, Show, Undefined, FailedShow, Clicked, RewardReceived };

  void InitAnalyticsBackend();
  void DependenciesChecked(sdk::DependencyStatus status);
  void AdEvent(AdAction action, const std::string& network, AdType type, std::optional<AdRewardType> rewardType,
               const std::optional<std::string>& reason = std::nullopt);

  static inline engine::Ref<AnalyticsManager> _instance;
};

}  // namespace Analytics
