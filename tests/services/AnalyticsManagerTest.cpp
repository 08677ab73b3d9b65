// What the analytics facade sends to each back end, in order and with typed parameters; when
// the app-open event goes out; and what DEBUG holds back.
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ZoppEventManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsBackends.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using Analytics::AdRewardType;
using Analytics::AdType;
using Analytics::AnalyticsManager;
using sdk::AnalyticsParam;
using sdk::AnalyticsRecord;
using Records = std::vector<AnalyticsRecord>;

// The last field is true for a product event sent while collection is enabled; FailedCheck expects
// false there. The game back end's records leave it empty.
AnalyticsRecord Product(std::string name, std::vector<AnalyticsParam> params = {}) {
  return {"event", std::move(name), std::move(params), true};
}
// The status takes the place of the name in the record, and the level or tutorial step travels in
// the parameters.
AnalyticsRecord Progression(std::string status, std::vector<AnalyticsParam> params) {
  return {"progression", std::move(status), std::move(params), std::nullopt};
}
AnalyticsRecord Design(std::string id) { return {"design", std::move(id), {}, std::nullopt}; }
// The placement is the reward type for a rewarded ad and the ad type once more for an
// interstitial, which has no reward.
AnalyticsRecord GameAd(std::string action, std::string type, std::string placement) {
  return {"ad",
          std::move(action),
          {{"adType", std::move(type)}, {"adSdkName", std::string("LocalAds")}, {"adPlacement", std::move(placement)}},
          std::nullopt};
}

class AnalyticsTest : public testing_support::SceneTest {
 protected:
  // The settings come in through the constructor because the product back end is built from them
  // before the body runs. No frame runs here, so the answer of the dependency check is still
  // queued and a test can look at the sinks, or change the facade, before it arrives.
  explicit AnalyticsTest(sdk::LocalProductSettings settings = {}) : product(productSink, world.MainThread(), settings) {
    world.Batch([&] {
      world.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
      analytics = &world.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    });
  }
  // The check has answered; what came of it is forgotten, so a case sees only its own reports.
  void Settle() {
    // The first frame delivers the answer and with it the app-open event; both sinks are emptied
    // only after that.
    RunFrames(2);
    (void)productSink.Take();
    (void)gameSink.Take();
  }

  // The order of these members matters: each back end writes to a sink declared above it, and the
  // scope that installs the back ends comes last, so it is the first to go.
  sdk::AnalyticsRecorder productSink;
  sdk::AnalyticsRecorder gameSink;
  sdk::LocalProductAnalytics product;
  sdk::LocalGameAnalytics game{gameSink};
  sdk::ScopedAnalyticsBackends backends{product, game};
  AnalyticsManager* analytics = nullptr;
};

// One row lists everything its call may send, in order. Parameter values are typed, so a number
// and its text are different: StepTutorial(4) expects the integer 4 for the product back end and
// the string "4" for the game one.
struct FacadeCase {
  const char* name;
  std::function<void(AnalyticsManager&)> call;
  Records product;
  Records game;
};

// The table is a local static, built on the first call, so the reference returned stays valid for
// the whole run.
const std::vector<FacadeCase>& FacadeCases() {
  static const std::vector<FacadeCase> cases = {
      {"StartTutorial",
       [](AnalyticsManager& a) { a.StartTutorial(); },
       {Product("tutorial_begin")},
       {Progression("Start", {{"progression01", std::string("Tutorial")}})}},
      {"StepTutorial",
       [](AnalyticsManager& a) { a.StepTutorial(4); },
       {Product("tutorial_step", {{"value", std::int64_t{4}}})},
       {Progression("Complete", {{"progression01", std::string("Tutorial")}, {"progression02", std::string("4")}})}},
      {"CompleteProgress",
       [](AnalyticsManager& a) { a.CompleteProgress(7, 120, 1); },
       {Product(
            "progress_completion",
            {{"progress_value", std::string("7")}, {"revive_count", std::int64_t{1}}, {"score", std::int64_t{120}}}),
        Product("completed_lvl_7")},
       {Progression("Complete", {{"progression01", std::string("7")}, {"score", std::int64_t{120}}})}},
      {"ExtraMoveForGold",
       [](AnalyticsManager& a) { a.Event("extra_move_gold_btn", "7"); },
       {Product("extra_move_gold_btn", {{"value", std::string("7")}})},
       {Design("extra_move_gold_btn:7")}},
      // The product name loses its ":"; the value in a parameter list passes as it is.
      {"ColonsInAnEvent",
       [](AnalyticsManager& a) { a.Event("a:b", "c:d"); },
       {Product("a_b", {{"value", std::string("c:d")}})},
       {Design("a:b:c:d")}},
      {"OneParameterFormsReplaceColonsInTheParameterToo",
       [](AnalyticsManager& a) {
         // All three parts lose their colons here, name, key and string value: "x:y", "p:q", "v:w"
         // become "x_y", "p_q", "v_w". Numbers keep their type, and the game back end hears
         // nothing of these calls.
         a.BackendLog("x:y", "p:q", std::string("v:w"));
         a.BackendLog("n", "p:q", std::int64_t{3});
         a.BackendLog("d", "r:s", 0.5);
       },
       {Product("x_y", {{"p_q", std::string("v_w")}}), Product("n", {{"p_q", std::int64_t{3}}}),
        Product("d", {{"r_s", 0.5}})},
       {}},
      {"UserProperty",
       [](AnalyticsManager& a) { a.SetAUserProperty("Music", "off"); },
       {{"user_property", "Music", {{"value", std::string("off")}}, true}},
       {Design("Property:Music:off")}},
      {"RewardedRequest",
       [](AnalyticsManager& a) { a.AdRequest("LocalAds", AdType::RewardedVideo, AdRewardType::Coin); },
       {Product("ad_request", {{"ad_network", std::string("LocalAds")},
                               {"ad_type", std::string("RewardedVideo")},
                               {"ad_reward_type", std::string("Coin")}})},
       {GameAd("Request", "RewardedVideo", "Coin")}},
      {"InterstitialRequest",
       [](AnalyticsManager& a) { a.AdRequest("LocalAds", AdType::Interstitial); },
       {Product("ad_request", {{"ad_network", std::string("LocalAds")}, {"ad_type", std::string("Interstitial")}})},
       {GameAd("Request", "Interstitial", "Interstitial")}},
      {"FailedShowWithAReason",
       [](AnalyticsManager& a) { a.AdFailed("LocalAds", AdType::RewardedVideo, AdRewardType::Coin, "no fill"); },
       {Product("ad_failed", {{"ad_network", std::string("LocalAds")},
                              {"ad_type", std::string("RewardedVideo")},
                              {"ad_reward_type", std::string("Coin")},
                              {"ad_failed_reason", std::string("no fill")}})},
       {GameAd("FailedShow", "RewardedVideo", "Coin")}},
      {"TheOtherAdEvents",
       [](AnalyticsManager& a) {
         // Two of these calls differ from the rest: a reject has no action of its own in the game
         // back end and goes out as "Undefined", and AdRewarded is given no ad type, so the facade
         // reports RewardedVideo itself.
         a.AdLoaded("LocalAds", AdType::Interstitial);
         a.AdShown("LocalAds", AdType::Interstitial);
         a.AdReject("LocalAds", AdType::RewardedVideo, AdRewardType::Coin);
         a.AdClicked("LocalAds", AdType::Interstitial);
         a.AdRewarded("LocalAds", AdRewardType::Coin);
       },
       {Product("ad_loaded", {{"ad_network", std::string("LocalAds")}, {"ad_type", std::string("Interstitial")}}),
        Product("ad_shown", {{"ad_network", std::string("LocalAds")}, {"ad_type", std::string("Interstitial")}}),
        Product("ad_rejected", {{"ad_network", std::string("LocalAds")},
                                {"ad_type", std::string("RewardedVideo")},
                                {"ad_reward_type", std::string("Coin")}}),
        Product("ad_clicked", {{"ad_network", std::string("LocalAds")}, {"ad_type", std::string("Interstitial")}}),
        Product("ad_rewarded", {{"ad_network", std::string("LocalAds")},
                                {"ad_type", std::string("RewardedVideo")},
                                {"ad_reward_type", std::string("Coin")}})},
       {GameAd("Loaded", "Interstitial", "Interstitial"), GameAd("Show", "Interstitial", "Interstitial"),
        GameAd("Undefined", "RewardedVideo", "Coin"), GameAd("Clicked", "Interstitial", "Interstitial"),
        GameAd("RewardReceived", "RewardedVideo", "Coin")}},
  };
  return cases;
}

class Facade : public AnalyticsTest, public testing::WithParamInterface<FacadeCase> {};

// The whole lists are compared, so a record too many, a missing one or a changed order fails the
// row. Without Settle() the records of the start would stand in front of the expected ones.
TEST_P(Facade, SendsItsReportsToEachBackEnd) {
  Settle();
  GetParam().call(*analytics);
  EXPECT_EQ(productSink.Records(), GetParam().product);
  EXPECT_EQ(gameSink.Records(), GetParam().game);
}

// While DEBUG is set the same calls reach neither back end.
TEST_P(Facade, SendsNothingWhileDebugIsSet) {
  Settle();
  // Set only after the start has been settled, so the facade itself came up as usual and the flag
  // alone accounts for the silence.
  analytics->DEBUG = true;
  GetParam().call(*analytics);
  EXPECT_EQ(productSink.Records(), Records{});
  EXPECT_EQ(gameSink.Records(), Records{});
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Analytics, Facade, testing::ValuesIn(FacadeCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// Every open goal is reported under its place in the list; a count that ends in 0 (10, 20) is a
// real count and goes out like the others.
struct FailCase {
  // A target is a goal's name, an underscore and the count still open. The reported list holds
  // only the parameters that follow the three fixed ones, and is empty when no goal is open.
  const char* name;
  std::vector<std::string> targets;
  std::vector<AnalyticsParam> reported;
};

class FailTargets : public AnalyticsTest, public testing::WithParamInterface<FailCase> {};

// The goals go to the product back end alone; the game back end gets the level and the score. A
// second product event carries the level in its name, as a completed level's does.
TEST_P(FailTargets, ReportEveryOpenGoalByItsPlace) {
  Settle();
  analytics->FailProgress(2, 30, GetParam().targets, 0);
  std::vector<AnalyticsParam> params{
      {"progress_value", std::string("2")}, {"revive_count", std::int64_t{0}}, {"score", std::int64_t{30}}};
  // Parameters are compared in order, so the goals have to be added after the score.
  params.insert(params.end(), GetParam().reported.begin(), GetParam().reported.end());
  EXPECT_EQ(productSink.Records(), (Records{Product("progress_fail", params), Product("failed_lvl_2")}));
  EXPECT_EQ(gameSink.Records(),
            (Records{Progression("Fail", {{"progression01", std::string("2")}, {"score", std::int64_t{30}}})}));
}

// In the second row "kiss_0" is finished and left out, but it keeps its place, so "box_3" is
// reported as unreached_target_2 and not 1. "heart_red_20" has an underscore in its name as well;
// the whole text is passed on as the value.
INSTANTIATE_TEST_SUITE_P(Analytics, FailTargets,
                         testing::Values(FailCase{"CountsOfTenAndMore",
                                                  {"kiss_12", "egg_10", "box_3", "heart_red_20"},
                                                  {{"unreached_target_1", std::string("kiss_12")},
                                                   {"unreached_target_2", std::string("egg_10")},
                                                   {"unreached_target_3", std::string("box_3")},
                                                   {"unreached_target_4", std::string("heart_red_20")}}},
                                         FailCase{"ANoughtIsNoOpenGoal",
                                                  {"kiss_0", "box_3"},
                                                  {{"unreached_target_2", std::string("box_3")}}},
                                         FailCase{"NoGoals", {}, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnalyticsTest, AppOpenGoesOutOnceAfterTheCheckAndNotInsideIt) {
  // The local check answers at once, yet only through the main-thread queue: the facade, enabled
  // and listening by then, hears it on the next frame.
  EXPECT_EQ(productSink.Records(), Records{});
  // This frame runs the queued answer. Collection is switched on first and the app-open event
  // follows, so that event already carries the enabled state.
  RunFrames(1);
  EXPECT_EQ(productSink.Records(),
            (Records{{"collection", "enabled", {}, true}, Product(sdk::ProductNames::kEventAppOpen)}));
  // Thirty more frames add nothing to the product records; the session start is the game back
  // end's only record, as the app-open event is not sent there.
  RunFrames(30);
  EXPECT_EQ(productSink.Records().size(), 2u);
  EXPECT_EQ(gameSink.Records(), (Records{{"session_start", "", {}, std::nullopt}}));
}

// The second facade is made before any frame has run, while the answer of the check is still
// queued. If it stayed and listened too, the answer could bring a second app-open event.
TEST_F(AnalyticsTest, ASecondFacadeRemovesItselfAndSendsNoSecondAppOpen) {
  world.Batch([&] { world.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>(); });
  RunFrames(5);
  EXPECT_EQ(AnalyticsManager::Instance(), analytics);
  EXPECT_TRUE(analytics->GetObject().KeptAcrossLoads());
  EXPECT_EQ(world.FindAll<AnalyticsManager>().size(), 1u);
  int appOpens = 0;
  // Only records of this name are counted, so the collection record does not matter here.
  for (const AnalyticsRecord& record : productSink.Records()) appOpens += record.name == "app_open" ? 1 : 0;
  EXPECT_EQ(appOpens, 1);
}

// The facade is switched off while the answer is still queued. Collection is enabled all the same;
// only the app-open event, which needs a listening facade, is missing.
TEST_F(AnalyticsTest, ADisabledFacadeAtTheAnswerSendsNoAppOpen) {
  analytics->SetEnabled(false);
  RunFrames(3);
  EXPECT_EQ(productSink.Records(), (Records{{"collection", "enabled", {}, true}}));
}

// The failing status must be handed to the base constructor, as the product back end is built
// there and takes its settings only then.
class FailedCheck : public AnalyticsTest {
 protected:
  FailedCheck() : AnalyticsTest({sdk::DependencyStatus::UnavailableMissing, 0}) {}
};

TEST_F(FailedCheck, LogsTheResultAndSendsNoAppOpenButKeepsReporting) {
  // The capture has to be in place before the frames run, because the error is logged when the
  // answer arrives.
  testing_support::LogCapture log{"UnavailableMissing"};
  RunFrames(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
  EXPECT_EQ(productSink.Records(), Records{});
  analytics->StartTutorial();
  // The event is still recorded, but its last field is false: after a failed check collection was
  // never enabled, and the facade does not hold reports back for that.
  EXPECT_EQ(productSink.Records(), (Records{{"event", "tutorial_begin", {}, false}}));
}

// Revenue is the exception to the DEBUG rule that the facade rows check: here the reports go out
// although the flag is set.
TEST_F(AnalyticsTest, AdRevenueSendsSixParametersAlsoWhileDebugIsSet) {
  Settle();
  analytics->DEBUG = true;
  // A missing revenue is sent as 0.0 instead of being left out. The platform name has its first
  // letter lowered, "LocalAds" becoming "localAds", and network, unit and instance go out as
  // source, unit name and format.
  analytics->AdRevenue({std::nullopt, "network-a", "unit-b", "instance-c"}, "LocalAds");
  // The empty platform name has no first letter to lower; it must pass as an empty string, with
  // the parameter still present.
  analytics->AdRevenue({0.0125, "n", "u", "i"}, "");
  EXPECT_EQ(productSink.Records(), (Records{Product("ad_impression", {{"value", 0.0},
                                                                      {"currency", std::string("USD")},
                                                                      {"ad_platform", std::string("localAds")},
                                                                      {"ad_source", std::string("network-a")},
                                                                      {"ad_unit_name", std::string("unit-b")},
                                                                      {"ad_format", std::string("instance-c")}}),
                                            Product("ad_impression", {{"value", 0.0125},
                                                                      {"currency", std::string("USD")},
                                                                      {"ad_platform", std::string()},
                                                                      {"ad_source", std::string("n")},
                                                                      {"ad_unit_name", std::string("u")},
                                                                      {"ad_format", std::string("i")}})}));
}

}  // namespace
