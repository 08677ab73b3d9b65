// The interstitial against the simulated network on a hand-set wall clock: the pacing table (first
// block, minutes or count, the 30 s guard), loading when nothing is ready, the close steps in
// order, a failed show ending its request once, the pacing without remote values, and a clock
// set back.
#include "services/ads/InterstitialAd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/ZoppEventManager.h"
#include "platform/sdk/SimAdNetwork.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteManager.h"
#include "services/RewardedAd.h"
#include "services/ads/AdManager.h"
#include "tests/services/AdSceneTest.h"
#include "tests/support/LogCapture.h"

namespace AdPack {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in AdPack, the
// namespace of Decision. Moved into the unnamed namespace below it would not be found, and a
// failed comparison would no longer print the decision's name.
void PrintTo(InterstitialAd::Decision decision, std::ostream* out) { *out << InterstitialAd::DecisionName(decision); }

}  // namespace AdPack

namespace {

using AdPack::Density;
using AdPack::InterstitialAd;
using Decision = AdPack::InterstitialAd::Decision;
using Names = std::vector<std::string>;
using sdk::AdOutcome;

// The minutes in these tests count from this moment. Until an ad has closed it also serves as the
// time of the last ad, as the failed show below checks.
const engine::LocalTime kStart = engine::WallClock::Make(2026, 3, 14, 9, 0, 0);

// Rounds to whole microseconds, so a fraction such as 3 + 10.0 / 60 gives 190,000,000 µs after the
// start and not one less through truncation. The guard is tested to the microsecond, so that
// difference could change a decision.
engine::LocalTime Minute(double minutes) { return kStart + std::chrono::microseconds(std::llround(minutes * 60e6)); }

// Two clocks run apart here: At sets the wall clock, which the pacing reads, and Run advances
// frames, which the show, the load and the close steps need. Run leaves the wall clock where it
// was, which is why the tests can compare stored times exactly.
class InterstitialAdTest : public testing_support::AdSceneTest {
 protected:
  InterstitialAdTest() {
    // The lengths passed to Run are chosen around these two values: 2.05 s is just past a close,
    // and 1.5 s is past a load. Changing either one means going over those lengths again.
    network.Settings().showSeconds = 2;
    network.Settings().interstitialLoadSeconds = 1;
    world.Wall().Set(kStart);
  }

  // The ad object with its units, the remote values when `density` is given, and the first frame.
  void Build(std::optional<Density> density = Density{}, bool readyAtStart = true) {
    network.Settings().interstitialReadyAtStart = readyAtStart;
    // The network is built again from its changed settings so that readyAtStart applies to its
    // starting state. Assigning in place keeps the address of the member, which the ad is given
    // below.
    network = sdk::SimAdNetwork(network.Settings());
    if (density) remote = &world.CreateObject("RemoteManager").AddComponent<Managers::RemoteManager>();
    world.Batch([&] {
      BuildBootObjects();
      ad = &BuildAdObject().AddComponent<InterstitialAd>();
      ad->network = &network;
    });
    // This has to come before the first frame, because the ad takes its pacing once and ignores a
    // density set later.
    if (density) remote->SetAdDensity(*density);
    Run(0.1);
    // Start-up reports are collected and thrown away, so a sequence begins with what the test
    // itself causes.
    Drain();
    sequence.clear();
  }

  void At(double minutes) { world.Wall().Set(Minute(minutes)); }

  // A request whose completion notes itself in the sequence, after the reports made before it.
  Decision Request() {
    // Draining first puts reports made before the completion ahead of it in the sequence. The time
    // scale is noted too: "completed@0" means the game was still stopped when the completion ran.
    return ad->Show([this] {
      Drain();
      sequence.push_back("completed@" + std::to_string(static_cast<int>(world.Time().TimeScale())));
    });
  }

  // Moves the ad reports made so far into the sequence.
  void Drain() {
    for (std::string& name : TakeAdReports()) sequence.push_back(std::move(name));
  }
  Names Sequence() {
    Drain();
    // The exchange leaves the member empty, so a second call returns just what came after the
    // first.
    return std::exchange(sequence, {});
  }

  // Shows one at `minutes` and lets it close at `closeAt`, with the focus given back.
  void ShowAndClose(double minutes, double closeAt) {
    // The wall clock moves to closeAt while the ad is still showing, so closeAt becomes the time
    // of the last ad. The run of 3.2 s covers the 2 s show, 0.5 s until the focus is released, 0.5
    // s until the time scale is restored, and the 1 s load that the close starts. An ASSERT
    // failing in here leaves this helper only, not the calling test.
    At(minutes);
    ASSERT_EQ(Request(), Decision::Shown);
    At(closeAt);
    Run(network.Settings().showSeconds + 1.2);
    ASSERT_EQ(ad->GetState(), InterstitialAd::State::Idle);
  }

  // Stays null when Build is called without a density, so only tests that pass one may use it.
  Managers::RemoteManager* remote = nullptr;
  InterstitialAd* ad = nullptr;
  Names sequence;
};

TEST_F(InterstitialAdTest, TheDefaultPacingTableFromStartThroughTwoAds) {
  testing_support::LogCapture log;
  Build();
  struct Row {
    double minute;
    Decision decision;
    // Refused requests are counted as well, and a shown one adds to the count too: the reset comes
    // with the close, not with the show.
    int countAfter;
    const char* logged;
  };
  const Row beforeTheFirst[] = {
      {0.5, Decision::FirstBlock, 1, "Oyuna Yeni Girdiği için şu an göstermiyoruz. 1 > 0.5"},
  };
  for (const Row& row : beforeTheFirst) {
    At(row.minute);
    EXPECT_EQ(Request(), row.decision) << row.minute;
    EXPECT_EQ(ad->Count(), row.countAfter);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, row.logged)) << row.logged;
  }
  // 1.2 minutes since start count as the last ad, and 72 s is more than 30 s.
  ShowAndClose(1.2, 1.5);
  EXPECT_EQ(ad->Count(), 0);
  EXPECT_EQ(ad->LastAdShowDateTime(), Minute(1.5));
  // The last ad closed at 1.5. At 1.8 and 1.9 less than a minute has passed and the count is 1,
  // then 2, so neither condition is met. At 2.0 the third request meets the count but exactly 30 s
  // have passed. At 2.05 it is 33 s, and the ad shows.
  const Row afterTheFirst[] = {
      {1.8, Decision::Spacing, 1, "Count veya Time yeterli değil. Daha göstermiyorum."},
      {1.9, Decision::Spacing, 2, "Count veya Time yeterli değil. Daha göstermiyorum."},
      {2.0, Decision::BackToBack, 3, "Ard Arda reklam izlemesini engelledim.."},  // 30 s is not more than 30 s
      {2.05, Decision::Shown, 4, "Reklam izle. InterstitialAd"},
  };
  for (const Row& row : afterTheFirst) {
    // Two rows in succession expect the same line, so without clearing the second would pass on
    // the line logged by the first.
    log.Clear();
    At(row.minute);
    EXPECT_EQ(Request(), row.decision) << row.minute;
    EXPECT_EQ(ad->Count(), row.countAfter) << row.minute;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, row.logged)) << row.logged;
  }
}

// The density is written as minutes, count, first block in minutes, so {0, 3, 1} has no minimum
// minutes but keeps the count of three and the block of one minute.
struct SpacingCase {
  const char* name;
  Density density;
  Decision at16;   // the first request since the ad closed at 1.5 min, at 1.6 min
  Decision at205;  // the second, at 2.05 min
};

class InterstitialSpacingTest : public InterstitialAdTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(InterstitialSpacingTest, ZeroMinutesOrCountTurnsTheSpacingOffButNotTheBlockOrTheGuard) {
  Build(GetParam().density);
  At(0.5);
  EXPECT_EQ(Request(), Decision::FirstBlock);
  ShowAndClose(1.2, 1.5);
  At(1.6);
  // Here 6 s have passed since the close. With a zero the spacing is met at once and the 30 s
  // guard refuses, while the defaults are refused earlier, by the spacing.
  EXPECT_EQ(Request(), GetParam().at16);
  At(2.05);  // 33 s since the ad
  // Under the defaults 0.55 minutes and a second request still fall short of both one minute and
  // three requests.
  EXPECT_EQ(Request(), GetParam().at205);
}

INSTANTIATE_TEST_SUITE_P(Densities, InterstitialSpacingTest,
                         ::testing::Values(SpacingCase{"defaults", {1, 3, 1}, Decision::Spacing, Decision::Spacing},
                                           SpacingCase{"noMinutes", {0, 3, 1}, Decision::BackToBack, Decision::Shown},
                                           SpacingCase{"noCount", {1, 0, 1}, Decision::BackToBack, Decision::Shown}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(InterstitialAdTest, SpacingIsMetByMinutesOrByCountAlone) {
  Build(Density{1, 3, 0});
  // Exactly one minute is enough here, so the minutes condition includes its limit, unlike the 30
  // s guard, which must be exceeded.
  ShowAndClose(1, 1);  // one minute since the start, the first request
  At(2);               // one minute since the ad, the first request
  EXPECT_EQ(Request(), Decision::Shown);
  // Lets the second ad close with the wall clock still at minute 2, and gives the following load
  // its second to finish.
  Run(3.5);
  At(2.6);  // 36 s since, up to the third request
  EXPECT_EQ(Request(), Decision::Spacing);
  EXPECT_EQ(Request(), Decision::Spacing);
  EXPECT_EQ(Request(), Decision::Shown);
}

TEST_F(InterstitialAdTest, NothingReadyStartsALoadAndDropsTheRequest) {
  Build(Density{}, false);
  At(1.2);
  const int loads = network.interstitialLoads;
  EXPECT_EQ(Request(), Decision::NotReady);
  EXPECT_EQ(network.interstitialLoads, loads + 1);
  EXPECT_FALSE(manager->FocusHeld());
  // Three seconds is well past the 1 s load, so a request that had been kept for later would have
  // shown by now.
  Run(3);
  // The load has finished, yet there is no "ad_loaded": that report comes with the show, as the
  // sequence of the close test has it.
  EXPECT_EQ(Sequence(), (Names{"ad_request"})) << "no completion, no show";
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_EQ(Request(), Decision::Shown) << "the load has made one ready";
}

TEST_F(InterstitialAdTest, TheCloseResetsThePacingRunsTheCompletionReportsAndLoadsThenGivesTheFocusBack) {
  Build();
  At(1.2);
  ASSERT_EQ(Request(), Decision::Shown);
  EXPECT_TRUE(manager->FocusHeld());
  EXPECT_EQ(world.Time().TimeScale(), 0);
  // Moved during the show so that the stored time tells the close (1.5) from the request (1.2).
  At(1.5);
  // Read after the show has begun, so the one extra load counted below belongs to the close.
  const int loads = network.interstitialLoads;
  Run(2.05);  // closed
  EXPECT_EQ(Sequence(), (Names{"ad_loaded", "ad_impression", "completed@0", "ad_shown", "ad_request"}));
  EXPECT_EQ(network.interstitialLoads, loads + 1);
  EXPECT_EQ(ad->Count(), 0);
  EXPECT_EQ(ad->LastAdShowDateTime(), Minute(1.5));
  EXPECT_EQ(ad->GetState(), InterstitialAd::State::Closing);
  // Counted from the show, the checks fall at 2.45, 2.6 and 3.1 s. The close comes at 2 s, the
  // focus goes at 2.5 s and the time scale returns at 3 s, so each check lies close to one side of
  // a step.
  Run(0.4);
  EXPECT_TRUE(manager->FocusHeld()) << "the focus goes 0.5 s of real time after the close";
  Run(0.15);
  EXPECT_FALSE(manager->FocusHeld());
  EXPECT_EQ(ad->GetState(), InterstitialAd::State::Idle);
  EXPECT_EQ(world.Time().TimeScale(), 0) << "and the manager restores 0.5 s after that";
  Run(0.5);
  EXPECT_EQ(world.Time().TimeScale(), 1);
}

class InterstitialFailureTest : public InterstitialAdTest, public ::testing::WithParamInterface<AdOutcome> {};

TEST_P(InterstitialFailureTest, AFailedShowReportsOnceAndTheCloseAfterItDoesNothing) {
  Build();
  At(1.2);
  network.ScriptNext(GetParam());
  // The request still answers Shown, because the failure is reported only after the show has been
  // asked for.
  ASSERT_EQ(Request(), Decision::Shown);
  const int loads = network.interstitialLoads;
  At(1.5);
  Run(0.05);
  EXPECT_FALSE(manager->FocusHeld()) << "a failure gives the focus back at once";
  // Runs past the 2 s a show takes, so the late close of FailThenClose has arrived before the
  // counts are compared.
  Run(3);
  EXPECT_EQ(Sequence(), (Names{"ad_failed"})) << "no completion, no ad_shown";
  EXPECT_EQ(network.interstitialLoads, loads) << "no load from a stray close";
  EXPECT_EQ(ad->Count(), 1) << "the pacing is not reset";
  EXPECT_EQ(ad->LastAdShowDateTime(), kStart);
  EXPECT_EQ(world.Time().TimeScale(), 1);
  // The unit goes on: the next request loads, and the one after shows and completes once.
  At(1.6);
  EXPECT_EQ(Request(), Decision::NotReady);
  Run(1.5);
  ShowAndClose(1.6, 1.6);
  EXPECT_EQ(Sequence(), (Names{"ad_request", "ad_loaded", "ad_impression", "completed@0", "ad_shown", "ad_request"}));
}

INSTANTIATE_TEST_SUITE_P(Failures, InterstitialFailureTest,
                         ::testing::Values(AdOutcome::ShowFailed, AdOutcome::FailThenClose),
                         [](const auto& testInfo) { return std::string(sdk::AdOutcomeName(testInfo.param)); });

TEST_F(InterstitialAdTest, ADuplicateCloseCompletesOnce) {
  Build();
  network.ScriptNext(AdOutcome::DuplicateClose);
  ShowAndClose(1.2, 1.2);
  // The whole list is compared, so a second completion, "ad_shown" or "ad_request" from the
  // repeated close would fail the test.
  EXPECT_EQ(Sequence(), (Names{"ad_loaded", "ad_impression", "completed@0", "ad_shown", "ad_request"}));
}

TEST_F(InterstitialAdTest, ARequestWhileOneShowsShowsNothingAndLeavesTheFirstAlone) {
  // With pacing off and the clock later moved to minute 5, pacing has no ground to refuse, and
  // Busy can come only from the ad on show.
  Build(Density{0, 0, 0});
  At(1.2);
  ASSERT_EQ(Request(), Decision::Shown);
  Run(0.5);
  At(5);
  // Neither loads one to show over it, nor shows one that has loaded.
  EXPECT_EQ(Request(), Decision::Busy);
  // This makes 1.7 s of the 2 s show, so the first ad is still up, while a load wrongly started by
  // the earlier request would have had its full second.
  Run(1.2);
  EXPECT_EQ(Request(), Decision::Busy);
  EXPECT_TRUE(manager->FocusHeld());
  Run(2);
  EXPECT_EQ(Sequence(), (Names{"ad_loaded", "ad_impression", "completed@0", "ad_shown", "ad_request"}));
}

TEST_F(InterstitialAdTest, WithoutRemoteValuesTheDefaultPacingHoldsWithAWarning) {
  testing_support::LogCapture log;
  // No remote manager is created at all, so the ad has to fall back on its own pacing.
  Build(std::nullopt);
  EXPECT_EQ(ad->PacingInForce(), (Density{1, 3, 1}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no remote configuration"));
  At(0.5);
  EXPECT_EQ(Request(), Decision::FirstBlock);
  At(1.2);
  EXPECT_EQ(Request(), Decision::Shown);
}

TEST_F(InterstitialAdTest, ThePacingIsTakenOnceBeforeTheFirstFrame) {
  Build(Density{0, 1, 0});
  remote->SetAdDensity(Density{5, 9, 5});
  EXPECT_EQ(ad->PacingInForce(), (Density{0, 1, 0}));
}

struct RewardedCase {
  const char* name;
  AdOutcome video;
  Density density;
  Decision tenSecondsAfter;
};

class InterstitialAfterRewardedTest : public InterstitialAdTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(InterstitialAfterRewardedTest, AClosedRewardedVideoCountsAsTheLastAd) {
  // Ten seconds after the video the spacing needs one minute or the count. One request is short of
  // a count of 3, giving Spacing, but meets a count of 1, and then the 30 s guard refuses. A video
  // closed early holds the ad back just like a watched one.
  Build(GetParam().density);
  At(3);
  network.ScriptNext(GetParam().video);
  rewarded->Show(Analytics::AdRewardType::Coin, {}, {});
  // Lets the video finish while the wall clock stays at minute 3, so the stored time can be
  // compared exactly.
  Run(6);
  EXPECT_EQ(ad->Count(), 0);
  EXPECT_EQ(ad->LastAdShowDateTime(), Minute(3));
  At(3 + 10.0 / 60);
  EXPECT_EQ(Request(), GetParam().tenSecondsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Densities, InterstitialAfterRewardedTest,
    ::testing::Values(RewardedCase{"countNotReached", AdOutcome::Watched, {1, 3, 1}, Decision::Spacing},
                      RewardedCase{"countReached", AdOutcome::Watched, {1, 1, 1}, Decision::BackToBack},
                      RewardedCase{"closedEarly", AdOutcome::ClosedEarly, {1, 1, 1}, Decision::BackToBack}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(InterstitialAdTest, AClockSetBackNeverLetsAnAdThroughEarly) {
  Build();
  ShowAndClose(3, 3);
  // The time since the last ad is now minus two minutes. That meets neither the minutes nor the
  // guard, but the count still rises with each request, so the third gets past the spacing and is
  // stopped by the guard.
  At(1);  // two minutes before the last ad
  EXPECT_EQ(Request(), Decision::Spacing);
  EXPECT_EQ(Request(), Decision::Spacing);
  EXPECT_EQ(Request(), Decision::BackToBack) << "the count is met, but no time has passed";
  At(2.9);
  EXPECT_EQ(Request(), Decision::BackToBack);
  At(3.5);
  EXPECT_EQ(Request(), Decision::BackToBack) << "30 s after the last ad is not more than 30 s";
  At(3.5 + 1.0 / 60);
  EXPECT_EQ(Request(), Decision::Shown) << "once the clock has passed the stored times again";
}

TEST_F(InterstitialAdTest, AClockSetBackBeforeTheStartKeepsEvenAnUnpacedAdBack) {
  Build(Density{0, 0, 0});
  // With the first block at 0 only the guard is left, measured from the start: minus ten minutes
  // and 24 s (0.4) are refused, 36 s (0.6) is enough.
  At(-10);
  EXPECT_EQ(Request(), Decision::BackToBack);
  At(0.4);
  EXPECT_EQ(Request(), Decision::BackToBack);
  At(0.6);
  EXPECT_EQ(Request(), Decision::Shown);
}

TEST_F(InterstitialAdTest, TheNextShowTimeIsTheFirstMomentARequestPasses) {
  Build();
  EXPECT_EQ(ad->NextShowAt(), Minute(1)) << "the first block, past the 30 s guard";
  ShowAndClose(1.2, 1.5);
  EXPECT_EQ(ad->NextShowAt(), Minute(2.5)) << "a minute after the last ad";
  At(1.8);
  (void)Request();
  (void)Request();
  // The next request is the third: the count lets it through once the guard does.
  const engine::LocalTime next = *ad->NextShowAt();
  // The extra microsecond is there because the guard wants more than 30 s: 1.5 plus 30 s is still
  // refused.
  EXPECT_EQ(next, Minute(2.0) + std::chrono::microseconds(1));
  world.Wall().Set(next - std::chrono::microseconds(1));
  EXPECT_EQ(Request(), Decision::BackToBack);
  // The try one microsecond early was itself a counted request, so the pacing is reset and two
  // further requests are made before the predicted moment is tried exactly.
  ad->ResetVariable();
  for (int i = 0; i < 2; ++i) (void)Request();
  const engine::LocalTime again = *ad->NextShowAt();
  world.Wall().Set(again);
  EXPECT_EQ(Request(), Decision::Shown);
  EXPECT_FALSE(ad->NextShowAt()) << "none while one shows";
}

}  // namespace
