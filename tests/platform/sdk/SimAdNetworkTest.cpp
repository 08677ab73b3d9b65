// The simulated ad network: the events each scripted outcome delivers and when, on real time,
// and the records of what the game asked it.
#include "platform/sdk/SimAdNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using sdk::AdOutcome;
using sdk::SimAdNetwork;
using sdk::SimAdSettings;

// Records every event as "time name".
struct EventLog {
  // One entry for each event in order of delivery, so comparing the whole list checks times, order
  // and the absence of extra events together.
  std::vector<std::string> lines;
  SimAdNetwork* network = nullptr;
  // Held as a member because the listener is dropped when its subscription goes; a local in Attach
  // would end before the first impression.
  sdk::Subscription impressions;

  // Times are rounded to tenths of a second, so the small error of adding 0.1 many times does not
  // show: a clock near 3.0 gives "30".
  void Add(const std::string& name) { lines.push_back(std::to_string(std::lround(network->Now() * 10)) + " " + name); }

  // The callbacks capture this log's address, so a log must not be copied or moved once it is
  // attached.
  void Attach(SimAdNetwork& net) {
    network = &net;
    sdk::RewardedEvents rewarded;
    rewarded.opened = [this] { Add("opened"); };
    rewarded.closed = [this] { Add("closed"); };
    rewarded.availability = [this](bool on) { Add(on ? "available" : "unavailable"); };
    rewarded.started = [this] { Add("started"); };
    rewarded.ended = [this] { Add("ended"); };
    rewarded.rewarded = [this](const std::string&) { Add("rewarded"); };
    rewarded.showFailed = [this](const std::string& error) { Add("failed:" + error); };
    net.SetRewardedEvents(rewarded);
    sdk::InterstitialEvents interstitial;
    interstitial.ready = [this] { Add("i-ready"); };
    interstitial.loadFailed = [this](const std::string& error) { Add("i-loadfailed:" + error); };
    interstitial.showSucceeded = [this] { Add("i-shown"); };
    interstitial.showFailed = [this](const std::string& error) { Add("i-failed:" + error); };
    interstitial.opened = [this] { Add("i-opened"); };
    interstitial.closed = [this] { Add("i-closed"); };
    net.SetInterstitialEvents(interstitial);
    impressions = net.SubscribeImpressions(
        [this](const std::optional<sdk::ImpressionData>& record) { Add(record ? "impression" : "impression-absent"); });
  }
};

// Short times, chosen so that each step falls on its own tenth of a second: an early close at 10,
// a full close at 30, a late reward at 32 and a reload ending at 40.
SimAdSettings Quick() {
  SimAdSettings settings;
  settings.showSeconds = 3.0;
  settings.earlyCloseSeconds = 1.0;
  settings.lateRewardSeconds = 0.2;
  settings.rewardedReloadSeconds = 1.0;
  settings.interstitialLoadSeconds = 0.5;
  return settings;
}

struct RewardedCase {
  const char* name;
  AdOutcome outcome;
  std::vector<std::string>
      events;  // times in tenths of a second; the show starts at 0 and is delivered at the first tick
};

class RewardedOutcome : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedOutcome, DeliversItsEventsOnRealTime) {
  SimAdNetwork network(Quick());
  EventLog log;
  log.Attach(network);
  network.ScriptNext(GetParam().outcome);
  // Asking does not use up the scripted outcome; the show that follows still takes it. Only
  // Unavailable is spent by the question itself.
  ASSERT_TRUE(network.RewardedIsAvailable());
  network.ShowRewarded();
  EXPECT_TRUE(log.lines.empty()) << "nothing is delivered inside the show call";
  // Sixty ticks make 6 s, well past the last expected event at 4.0 s, so an event too many would
  // be caught as well.
  for (int step = 0; step < 60; ++step) network.Advance(0.1);
  EXPECT_EQ(log.lines, GetParam().events);
}

// The reload of 1 s counts from the close, not from the reward: in the late row the close is at
// 30, the reward at 32 and the video is back at 40. A doubled close starts only one reload. The
// two failing rows never open, so the video is not reported unavailable and no impression is made.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcome,
    ::testing::Values(RewardedCase{"watched",
                                   AdOutcome::Watched,
                                   {"1 unavailable", "1 opened", "1 started", "1 impression", "30 ended", "30 rewarded",
                                    "30 closed", "40 available"}},
                      RewardedCase{
                          "early",
                          AdOutcome::ClosedEarly,
                          {"1 unavailable", "1 opened", "1 started", "1 impression", "10 closed", "20 available"}},
                      RewardedCase{"showfail", AdOutcome::ShowFailed, {"1 failed:Show failed"}},
                      RewardedCase{"late",
                                   AdOutcome::RewardAfterClose,
                                   {"1 unavailable", "1 opened", "1 started", "1 impression", "30 ended", "30 closed",
                                    "32 rewarded", "40 available"}},
                      RewardedCase{"failclose", AdOutcome::FailThenClose, {"1 failed:Show failed", "1 closed"}},
                      RewardedCase{"dupclose",
                                   AdOutcome::DuplicateClose,
                                   {"1 unavailable", "1 opened", "1 started", "1 impression", "30 ended", "30 rewarded",
                                    "30 closed", "30 closed", "40 available"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The player closes the video at 0.6 s, whatever was scripted for it: a close without a reward,
// delivered by the next tick, and the video back a reload time after the press.
class PlayerClosesRewarded : public ::testing::TestWithParam<AdOutcome> {};

TEST_P(PlayerClosesRewarded, EndsAsAnEarlyCloseAtThatMoment) {
  SimAdNetwork network(Quick());
  EventLog log;
  log.Attach(network);
  network.ScriptNext(GetParam());
  network.ShowRewarded();
  // Six ticks bring the clock to 0.6 s, before the earliest scripted close at 1.0 s, so each of
  // the outcomes is still showing its video.
  for (int step = 0; step < 6; ++step) network.Advance(0.1);
  ASSERT_TRUE(network.CurrentShow().has_value());
  EXPECT_TRUE(network.CloseByPlayer());
  EXPECT_FALSE(network.CurrentShow().has_value()) << "the card goes at once";
  EXPECT_FALSE(network.CloseByPlayer()) << "a second press finds nothing to close";
  // These ticks run to 6 s, past 3.0 s and 3.2 s, where the script would have ended the video and
  // given the reward. Neither may appear. The close is delivered at 7, but the reload counts from
  // the press: 0.6 + 1.0 gives 16.
  for (int step = 0; step < 54; ++step) network.Advance(0.1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1 unavailable", "1 opened", "1 started", "1 impression", "7 closed",
                                                 "16 available"}));
  // Only a press that closed something is counted, so the refused second one adds nothing.
  EXPECT_EQ(network.playerCloses, 1);
  EXPECT_TRUE(network.RewardedIsAvailable());
}

// These are the outcomes that put a video on screen; a show that fails has nothing for the player
// to close.
INSTANTIATE_TEST_SUITE_P(ScriptedAs, PlayerClosesRewarded,
                         ::testing::Values(AdOutcome::Watched, AdOutcome::ClosedEarly, AdOutcome::RewardAfterClose,
                                           AdOutcome::DuplicateClose),
                         [](const auto& testInfo) { return std::string(sdk::AdOutcomeName(testInfo.param)); });

TEST(SimAdNetwork, PlayerCloseRightAfterTheShowStillOpensItFirst) {
  SimAdNetwork network(Quick());
  EventLog log;
  log.Attach(network);
  network.ShowRewarded();
  // No tick has passed, so the opening events are still waiting. The close must queue behind them,
  // and the first tick then delivers all five in order; the reload lies beyond it.
  EXPECT_TRUE(network.CloseByPlayer());
  EXPECT_TRUE(log.lines.empty()) << "nothing is delivered inside the close call";
  network.Advance(0.1);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"1 unavailable", "1 opened", "1 started", "1 impression", "1 closed"}));
}

TEST(SimAdNetwork, PlayerCloseWithNothingOnScreenChangesNothing) {
  SimAdNetwork network(Quick());
  EventLog log;
  log.Attach(network);
  // Two outcomes are queued to show who takes them: the failing show takes the first, and neither
  // refused close may take the second.
  network.ScriptNext(AdOutcome::ShowFailed);
  network.ScriptNext(AdOutcome::ClosedEarly);
  EXPECT_FALSE(network.CloseByPlayer());
  network.ShowRewarded();  // fails: no card
  EXPECT_FALSE(network.CloseByPlayer());
  network.Advance(0.1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1 failed:Show failed"}));
  EXPECT_EQ(network.playerCloses, 0);
  EXPECT_EQ(network.Script().size(), 1u) << "the next ad still takes the next scripted outcome";
}

// The player's close of an interstitial shown just after a video leaves what the video still had
// to deliver: its late reward and its reload.
TEST(SimAdNetwork, PlayerClosesAnInterstitialAndOnlyThatShowEnds) {
  SimAdNetwork network(Quick());
  EventLog log;
  log.Attach(network);
  network.ScriptNext(AdOutcome::RewardAfterClose);
  network.ShowRewarded();
  // Thirty ticks end the video at 3.0 s. Its late reward, due at 3.2 s, and its reload, due at 4.0
  // s, are still pending when the interstitial starts.
  for (int step = 0; step < 30; ++step) network.Advance(0.1);
  ASSERT_FALSE(network.CurrentShow().has_value());
  network.ShowInterstitial();
  network.Advance(0.1);
  ASSERT_TRUE(network.CurrentShow().has_value());
  EXPECT_EQ(network.CurrentShow()->unit, sdk::AdUnit::Interstitial);
  EXPECT_DOUBLE_EQ(network.CurrentShow()->lengthSeconds, 3.0);
  // Pressed at 3.1 s, so the close comes with the tick at 32, the same one that brings the video's
  // reward. Dropping every pending event here, and not just those of the interstitial, would lose
  // that reward and the reload.
  EXPECT_TRUE(network.CloseByPlayer());
  // Runs past 6.0 s, where the interstitial would have closed by itself, to show that it does not
  // close twice.
  for (int step = 0; step < 40; ++step) network.Advance(0.1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1 unavailable", "1 opened", "1 started", "1 impression", "30 ended",
                                                 "30 closed", "31 i-opened", "31 i-shown", "31 impression",
                                                 "32 i-closed", "32 rewarded", "40 available"}));
}

TEST(SimAdNetwork, UnavailableAnswersTheNextCheckOnlyAndScriptsRunInOrder) {
  SimAdNetwork network(Quick());
  network.ScriptNext(AdOutcome::Unavailable);
  network.ScriptNext(AdOutcome::ClosedEarly);
  // The scripted Unavailable is spent by this one question, so the next line gets the true state
  // and the show takes ClosedEarly, which empties the script.
  EXPECT_FALSE(network.RewardedIsAvailable());
  EXPECT_TRUE(network.RewardedIsAvailable());
  network.ShowRewarded();
  EXPECT_TRUE(network.Script().empty());
  network.Advance(0.01);
  ASSERT_TRUE(network.CurrentShow().has_value());
  // The remaining time runs to the scripted early close, not to the full length: 1.0 - 0.01 =
  // 0.99, not 2.99.
  EXPECT_NEAR(network.CurrentShow()->remainingSeconds, 0.99, 1e-9);
  EXPECT_FALSE(network.RewardedIsAvailable()) << "no second video while one shows";
  // One large step past the end, at 1.01 s, must finish the show just as many small ones do.
  network.Advance(1.0);
  EXPECT_FALSE(network.CurrentShow().has_value());
}

TEST(SimAdNetwork, ParsesTheScriptNames) {
  for (const char* name : {"watched", "early", "showfail", "late", "unavailable", "failclose", "dupclose"}) {
    const auto outcome = sdk::ParseAdOutcome(name);
    // Stops the test before an empty result is dereferenced. The names are then turned back, so
    // the two functions must agree on each; the last check shows that parsing is case-sensitive.
    ASSERT_TRUE(outcome.has_value()) << name;
    EXPECT_STREQ(sdk::AdOutcomeName(*outcome), name);
  }
  EXPECT_FALSE(sdk::ParseAdOutcome("Watched").has_value());
}

TEST(SimAdNetwork, InterstitialLoadsThenShowsAndFailsWhenNotReady) {
  SimAdSettings settings = Quick();
  settings.interstitialReadyAtStart = false;
  SimAdNetwork network(settings);
  EventLog log;
  log.Attach(network);
  // Nothing is loaded yet, so this show fails, and even that failure waits for the next tick. It
  // does not start a load; the call below does, and the ad is ready at 0.5 s.
  network.ShowInterstitial();
  network.LoadInterstitial();
  network.LoadInterstitial();  // a second load while one runs changes nothing
  for (int step = 0; step < 6; ++step) network.Advance(0.1);
  EXPECT_TRUE(network.InterstitialIsReady());
  // The ad is used up by the call itself, before any event is delivered. It is shown at 0.6 s, so
  // it opens with the tick at 7 and closes at 0.6 + 3.0, which is 36.
  network.ShowInterstitial();
  EXPECT_FALSE(network.InterstitialIsReady());
  for (int step = 0; step < 40; ++step) network.Advance(0.1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1 i-failed:No ads to show", "5 i-ready", "7 i-opened", "7 i-shown",
                                                 "7 impression", "36 i-closed"}));
  // Both counters count calls, not successes: the repeated load and the show that failed are
  // included.
  EXPECT_EQ(network.interstitialLoads, 2);
  EXPECT_EQ(network.interstitialShows, 2);
}

TEST(SimAdNetwork, InterstitialLoadFailureIsReported) {
  SimAdSettings settings = Quick();
  settings.interstitialReadyAtStart = false;
  // With an error set, the load still takes its 0.5 s and then reports the failure instead of
  // becoming ready. The single step below ends exactly at that moment, which is enough to deliver
  // it.
  settings.interstitialLoadError = "no fill";
  SimAdNetwork network(settings);
  EventLog log;
  log.Attach(network);
  network.LoadInterstitial();
  network.Advance(0.5);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"5 i-loadfailed:no fill"}));
  EXPECT_FALSE(network.InterstitialIsReady());
}

TEST(SimAdNetwork, ImpressionMayCarryNoRecord) {
  SimAdSettings settings = Quick();
  // An impression without data is still an impression: listeners are called with an empty
  // optional, and the network keeps an empty entry in its own list.
  settings.impression.reset();
  SimAdNetwork network(settings);
  EventLog log;
  log.Attach(network);
  network.ShowRewarded();
  network.Advance(0.1);
  ASSERT_EQ(network.impressions.size(), 1u);
  EXPECT_FALSE(network.impressions[0].has_value());
  EXPECT_EQ(log.lines.back(), "1 impression-absent");
}

// A subscription ends when it goes or is reset, whatever else still listens; one that outlives its
// network ends harmlessly.
TEST(SimAdNetwork, AnImpressionReachesTheSubscriptionsThatStillStand) {
  int first = 0;
  int second = 0;
  // Declared outside the block so that it is still alive after the network has been destroyed.
  sdk::Subscription outliving;
  {
    SimAdNetwork network(Quick());
    sdk::Subscription one = network.SubscribeImpressions([&](const auto&) { ++first; });
    {
      // Ends with this inner block, before any ad is shown, so it never adds to second.
      const sdk::Subscription gone = network.SubscribeImpressions([&](const auto&) { ++second; });
    }
    outliving = network.SubscribeImpressions([&](const auto&) { ++second; });
    network.ShowRewarded();
    network.Advance(0.1);
    one.Reset();
    // Five seconds cover the 3 s show and the 1 s reload, so a second video can be shown. By then
    // one has been reset: first stays at 1, while outliving hears both impressions and second
    // reaches 2.
    network.Advance(5);
    network.ShowRewarded();
    network.Advance(0.1);
  }
  outliving.Reset();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST(SimAdNetwork, RecordsSetUpConsentPauseAndBannerCalls) {
  // The default settings will do, as no time passes here; each call is recorded at once.
  SimAdNetwork network;
  network.Init("local-sim", sdk::AdUnit::Rewarded);
  network.Init("local-sim", sdk::AdUnit::Banner);
  network.SetNetworkTracking(true);
  network.ValidateIntegration();
  network.SetConsent(true);
  network.OnApplicationPause(true);
  network.OnApplicationPause(false);
  network.LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom);
  network.DisplayBanner();
  network.HideBanner();
  network.DestroyBanner();
  // Repeated calls are kept one by one in call order, not merged: the same key appears twice, once
  // for each ad unit, and the pause and the return from it are two entries.
  EXPECT_EQ(network.inits, (std::vector<SimAdNetwork::InitCall>{{"local-sim", sdk::AdUnit::Rewarded},
                                                                {"local-sim", sdk::AdUnit::Banner}}));
  EXPECT_EQ(network.networkTracking, std::vector<bool>{true});
  EXPECT_EQ(network.validateCount, 1);
  EXPECT_EQ(network.consents, std::vector<bool>{true});
  EXPECT_EQ(network.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(network.banner, (std::vector<std::string>{"load bottom", "display", "hide", "destroy"}));
  EXPECT_EQ(network.SdkName(), "LocalAds");
}

}  // namespace
