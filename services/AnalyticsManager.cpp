/*
 * Sends game events to two analytics back ends, a game one and a product one, either of which may
 * be absent and is then skipped. Creation starts a dependency check; when it succeeds, collection
 * is switched on and an event through ZoppEventManager leads to the app-open log. Progress,
 * tutorial and ad methods build their data once and pass it to both back ends, the product side
 * going through the BackendLog overloads. Setting DEBUG holds those events back.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cctype>

#include "core/ZoppEventManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsBackends.h"

namespace Analytics {
namespace {

using engine::Log;
using sdk::AnalyticsBackends;
using sdk::AnalyticsParam;
namespace Names = sdk::ProductNames;

// The same name serves for starting to listen, stopping and triggering; if they differed,
// GameStart would not run after the check.
constexpr const char* kCheckFinished = "OnCheckFinishAnalytics";

const char* RewardTypeName(AdRewardType type) {
  switch (type) {
    case AdRewardType::Reroll:
      return "Reroll";
    case AdRewardType::Coin:
      return "Coin";
    case AdRewardType::QuestX:
      return "QuestX";
    case AdRewardType::Revive:
      return "Revive";
    case AdRewardType::Wheel:
      return "Wheel";
    case AdRewardType::UnlockCharacter:
      return "UnlockCharacter";
    case AdRewardType::UnlockPlace:
      return "UnlockPlace";
  }
  // Reached only by a number outside the listed kinds. With no default case, compilers can warn
  // when a new kind lacks a name.
  return "Unknown";
}

const char* AdTypeName(AdType type) { return type == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial"; }

sdk::GameAdType GameType(AdType type) {
  return type == AdType::RewardedVideo ? sdk::GameAdType::RewardedVideo : sdk::GameAdType::Interstitial;
}

// The score is optional because a tutorial step has none, whereas a finished or failed level
// passes its total.
void Progression(sdk::ProgressionStatus status, const std::string& first,
                 const std::optional<std::string>& second = std::nullopt, std::optional<int> score = std::nullopt) {
  if (auto* game = AnalyticsBackends::Game()) game->Progression(status, first, second, score);
}

void Design(const std::string& eventId) {
  if (auto* game = AnalyticsBackends::Game()) game->Design(eventId, std::nullopt);
}

// A goal's text is its kind and its remaining count ("egg_10"). An open goal always has a count
// of 1 or more; only a count of 0, which would not be open, is left out.
bool IsOpen(const std::string& target) {
  // The last underscore is the one that counts, so "red_egg_10" yields "10" and stays, while
  // "egg_0" yields "0" and is dropped. A text with no underscore is compared whole.
  const auto underscore = target.rfind('_');
  const std::string count = underscore == std::string::npos ? target : target.substr(underscore + 1);
  return count != "0";
}

}  // namespace

// Colons separate the parts of a game event id, as in "shop:open"; for the product back end the
// same text becomes "shop_open". Other characters stay as they are.
std::string AnalyticsManager::ProductName(const std::string& text) {
  std::string name = text;
  std::replace(name.begin(), name.end(), ':', '_');
  return name;
}

void AnalyticsManager::OnCreate() {
  DEBUG = false;
  // A second manager removes its own object and returns before it can replace the live instance or
  // start another dependency check.
  if (_instance.Get() && _instance.Get() != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  _instance = this;
  InitAnalyticsBackend();
  // The object must outlast scene loads, since the static instance goes on pointing at it.
  GetWorld().KeepAcrossLoads(GetObject());
  if (auto* game = AnalyticsBackends::Game()) game->Initialize();
}

void AnalyticsManager::OnEnable() {
  // A duplicate waiting to be destroyed must not listen too, or the app-open event would be logged
  // twice.
  if (_instance.Get() != this) return;
  Zopp::ZoppEventManager::StartListening(kCheckFinished,
                                         Zopp::ZoppEventManager::Action::Of(this, &AnalyticsManager::GameStart));
}

void AnalyticsManager::OnDisable() {
  Zopp::ZoppEventManager::StopListening(kCheckFinished,
                                        Zopp::ZoppEventManager::Action::Of(this, &AnalyticsManager::GameStart));
}

void AnalyticsManager::InitAnalyticsBackend() {
  auto* product = AnalyticsBackends::Product();
  if (!product) return;
  // The check may answer after this object is gone, so the callback holds a Ref and looks the
  // manager up again instead of capturing a bare pointer.
  product->CheckDependencies([self = engine::Ref<AnalyticsManager>(this)](sdk::DependencyStatus status) {
    if (AnalyticsManager* manager = self.Get()) manager->DependenciesChecked(status);
  });
}

void AnalyticsManager::DependenciesChecked(sdk::DependencyStatus status) {
  // On failure collection is not switched on here and the finished event is not triggered, so
  // GameStart does not run from this path.
  if (status != sdk::DependencyStatus::Available) {
    Log::Error(std::string("Analytics: could not resolve the dependencies: ") + sdk::DependencyStatusName(status));
    return;
  }
  // Collection goes on before the event is triggered, because the listener logs the app-open
  // event, which should find collection enabled.
  if (auto* product = AnalyticsBackends::Product()) product->SetCollectionEnabled(true);
  Log::Info("Analytics: dependencies available, collection on");
  Zopp::ZoppEventManager::TriggerEvent(kCheckFinished);
}

void AnalyticsManager::GameStart() {
  if (DEBUG) return;
  BackendLog(Names::kEventAppOpen);
}

void AnalyticsManager::StartTutorial() {
  if (DEBUG) return;
  Progression(sdk::ProgressionStatus::Start, "Tutorial");
  BackendLog(Names::kEventTutorialBegin);
}

void AnalyticsManager::StepTutorial(int step) {
  if (DEBUG) return;
  // The step number becomes the second part of the progression, so step 3 is reported as
  // "Tutorial" then "3", marked complete.
  Progression(sdk::ProgressionStatus::Complete, "Tutorial", std::to_string(step));
  // The cast picks the integer overload; a plain int would convert equally well to std::int64_t
  // and double, and the call would be ambiguous.
  BackendLog("tutorial_step", Names::kParameterValue, static_cast<std::int64_t>(step));
}

void AnalyticsManager::CompleteProgress(int lvl, int tScore, int rCount) {
  if (DEBUG) return;
  const std::string level = std::to_string(lvl);
  Progression(sdk::ProgressionStatus::Complete, level, std::nullopt, tScore);
  BackendLog("progress_completion", {{"progress_value", level},
                                     {"revive_count", static_cast<std::int64_t>(rCount)},
                                     {Names::kParameterScore, static_cast<std::int64_t>(tScore)}});
  // The level is also put into the event name, so level 12 sends "completed_lvl_12" beside the
  // shared "progress_completion" event.
  BackendLog("completed_lvl_" + level);
}

void AnalyticsManager::FailProgress(int lvl, int tScore, const std::vector<std::string>& targets, int rCount) {
  if (DEBUG) return;
  const std::string level = std::to_string(lvl);
  Progression(sdk::ProgressionStatus::Fail, level, std::nullopt, tScore);
  std::vector<AnalyticsParam> params{{"progress_value", level},
                                     {"revive_count", static_cast<std::int64_t>(rCount)},
                                     {Names::kParameterScore, static_cast<std::int64_t>(tScore)}};
  // The number in the key is the goal's place in the list, not a running count: for "egg_10",
  // "box_0", "gem_3" the keys are unreached_target_1 and unreached_target_3.
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (IsOpen(targets[i])) params.push_back({"unreached_target_" + std::to_string(i + 1), targets[i]});
  BackendLog("progress_fail", params);
  BackendLog("failed_lvl_" + level);
}

void AnalyticsManager::Event(const std::string& eventName, const std::string& eventValue) {
  if (DEBUG) return;
  // The game back end takes one id, so name and value are joined by a colon; the product back end
  // gets the value as a separate parameter.
  Design(eventName + ":" + eventValue);
  BackendLog(eventName, {{Names::kParameterValue, eventValue}});
}

void AnalyticsManager::SetAUserProperty(const std::string& pName, const std::string& value) {
  if (DEBUG) return;
  // The game side has no property call here, so the property goes out as a design event under the
  // "Property" prefix.
  Design("Property:" + pName + ":" + value);
  if (auto* product = AnalyticsBackends::Product()) product->SetUserProperty(pName, value);
}

void AnalyticsManager::AdRequest(const std::string& network, AdType type, std::optional<AdRewardType> rewardType) {
  AdEvent(AdAction::Request, network, type, rewardType);
}
void AnalyticsManager::AdLoaded(const std::string& network, AdType type, std::optional<AdRewardType> rewardType) {
  AdEvent(AdAction::Loaded, network, type, rewardType);
}
void AnalyticsManager::AdShown(const std::string& network, AdType type, std::optional<AdRewardType> rewardType) {
  AdEvent(AdAction::Show, network, type, rewardType);
}
// A rejection travels as AdAction::Undefined, which the table in AdEvent turns into "ad_rejected".
// It needs a reward type, unlike the request, load and show reports.
void AnalyticsManager::AdReject(const std::string& network, AdType type, AdRewardType rewardType) {
  AdEvent(AdAction::Undefined, network, type, rewardType);
}
void AnalyticsManager::AdFailed(const std::string& network, AdType type, std::optional<AdRewardType> rewardType,
                                const std::string& reason) {
  AdEvent(AdAction::FailedShow, network, type, rewardType, reason);
}
void AnalyticsManager::AdClicked(const std::string& network, AdType type, std::optional<AdRewardType> rewardType) {
  AdEvent(AdAction::Clicked, network, type, rewardType);
}
// Only rewarded videos give rewards, so the ad type is fixed rather than asked of the caller.
void AnalyticsManager::AdRewarded(const std::string& network, AdRewardType rewardType) {
  AdEvent(AdAction::RewardReceived, network, AdType::RewardedVideo, rewardType);
}

void AnalyticsManager::AdEvent(AdAction action, const std::string& network, AdType type,
                               std::optional<AdRewardType> rewardType, const std::optional<std::string>& reason) {
  if (DEBUG) return;
  static constexpr struct {
    const char* product;
    sdk::GameAdAction game;
  } kActions[] = {
      {"ad_request", sdk::GameAdAction::Request},
      {"ad_loaded", sdk::GameAdAction::Loaded},
      {"ad_shown", sdk::GameAdAction::Show},
      {"ad_rejected", sdk::GameAdAction::Undefined},
      {"ad_failed", sdk::GameAdAction::FailedShow},
      {"ad_clicked", sdk::GameAdAction::Clicked},
      {"ad_rewarded", sdk::GameAdAction::RewardReceived},
  };
  // The action's number is the row index, so the rows must keep the order of AdAction, and a new
  // action needs a row at its own place; otherwise events get the wrong name or the read runs past
  // the table.
  const auto& names = kActions[static_cast<int>(action)];
  // With no reward type the placement is "Interstitial", whatever the ad type; with one it is the
  // reward's name, such as "Coin".
  const std::string placement = rewardType ? RewardTypeName(*rewardType) : "Interstitial";
  if (auto* game = AnalyticsBackends::Game()) game->Ad(names.game, GameType(type), network, placement);
  std::vector<AnalyticsParam> params{{"ad_network", network}, {"ad_type", std::string(AdTypeName(type))}};
  // Optional parameters are added only when present, so an event without a reward or a reason
  // lacks the key instead of carrying an empty value.
  if (rewardType) params.push_back({"ad_reward_type", std::string(RewardTypeName(*rewardType))});
  if (reason) params.push_back({"ad_failed_reason", *reason});
  BackendLog(names.product, params);
}

void AnalyticsManager::AdRevenue(const sdk::ImpressionData& impression, const std::string& sdkName) {
  std::string platform = sdkName;
  // Only the first letter is lowered, so "AdNet" becomes "adNet". The cast to unsigned char is
  // needed because std::tolower is undefined for negative values other than EOF, and an empty name
  // has no first letter to change.
  if (!platform.empty()) platform[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(platform[0])));
  if (auto* product = AnalyticsBackends::Product())
    product->LogEvent("ad_impression", {{"value", impression.revenue.value_or(0.0)},
                                        {"currency", std::string("USD")},
                                        {"ad_platform", platform},
                                        {"ad_source", impression.adNetwork},
                                        {"ad_unit_name", impression.adUnit},
                                        {"ad_format", impression.instanceName}});
}

void AnalyticsManager::BackendLog(const std::string& name) { BackendLog(name, std::vector<AnalyticsParam>{}); }

// The other overloads end here. Only the event name is cleaned of colons; the parameters go on as
// given, so a caller that needs them cleaned must do it first.
void AnalyticsManager::BackendLog(const std::string& name, const std::vector<AnalyticsParam>& params) {
  if (DEBUG) return;
  if (auto* product = AnalyticsBackends::Product()) product->LogEvent(ProductName(name), params);
}

void AnalyticsManager::BackendLog(const std::string& name, const std::string& parameterName, std::int64_t value) {
  BackendLog(name, {{ProductName(parameterName), value}});
}

void AnalyticsManager::BackendLog(const std::string& name, const std::string& parameterName, double value) {
  BackendLog(name, {{ProductName(parameterName), value}});
}

// Unlike the vector overload, this one cleans the text value as well as the parameter name.
void AnalyticsManager::BackendLog(const std::string& name, const std::string& parameterName, const std::string& value) {
  BackendLog(name, {{ProductName(parameterName), ProductName(value)}});
}

}  // namespace Analytics
