// Rewarded videos against the simulated network: the reports of each outcome in order, the
// callbacks each request runs (once, while game time stands still), and when the focus goes.
#include "services/RewardedAd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ZoppEventManager.h"
#include "platform/sdk/SimAdNetwork.h"
#include "services/AnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "tests/services/AdSceneTest.h"

namespace {

using AdPack::RewardedAd;
using sdk::AdOutcome;
using Names = std::vector<std::string>;

// Fixture with a short, fixed ad schedule: a video runs 2 s, an early close comes at 1 s, and a
// late reward 0.2 s after the close. The settings are written before the boot and ad objects are
// built; after 0.1 s the product sink is emptied, so no start-up report mixes with a test's own.
class RewardedAdTest : public testing_support::AdSceneTest {
 protected:
  RewardedAdTest() {
    sdk::SimAdSettings settings;
    settings.showSeconds = 2;
    settings.earlyCloseSeconds = 1;
    settings.lateRewardSeconds = 0.2;
    network.Settings() = settings;
    world.Batch([&] {
      BuildBootObjects();
      BuildAdObject();
    });
    ad = rewarded;
    Run(0.1);
    (void)productSink.Take();
  }

  // Shows a video; every callback notes its name and the time scale it ran at.
  void ShowOnce() {
    ad->Show(
        Analytics::AdRewardType::Coin, [this] { Note("rewarded"); }, [this] { Note("fail"); },
        [this] { Note("closed"); });
  }
  void Note(const std::string& name) {
    // The cast drops any fraction: a note reads @0 while time stands still and @1 at normal speed,
    // but a scale of 0.5 would read @0 too.
    callbacks.push_back(name + "@" + std::to_string(static_cast<int>(world.Time().TimeScale())));
  }

  RewardedAd* ad = nullptr;
  Names callbacks;
};

struct OutcomeCase {
  const char* name;
  AdOutcome outcome;
  Names reports;
  Names callbacks;
};

class RewardedOutcomeTest : public RewardedAdTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedOutcomeTest, ReportsAndPaysOnceThenGivesTheFocusBack) {
  network.ScriptNext(GetParam().outcome);
  ShowOnce();
  // Four seconds outlast the slowest case: the close at 2 s, a late reward at 2.2 s and the return
  // of game time at about 2.5 s. A surplus callback in that span still lands in the list and fails
  // the comparison.
  Run(4);
  EXPECT_EQ(TakeAdReports(), GetParam().reports);
  EXPECT_EQ(callbacks, GetParam().callbacks);
  EXPECT_EQ(ad->GetState(), RewardedAd::State::Idle);
  EXPECT_FALSE(manager->FocusHeld());
  EXPECT_EQ(world.Time().TimeScale(), 1);
}

// Unavailable and showfail give the same reports and differ only in the time scale: the first
// fails before the focus is taken (fail@1), the second while it is held (fail@0). The lists of
// failThenClose and duplicateClose equal those of showfail and watched, so the surplus close must
// add neither a report nor a callback.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(OutcomeCase{"watched",
                                  AdOutcome::Watched,
                                  {"ad_request", "ad_loaded", "ad_impression", "ad_rewarded", "ad_shown"},
                                  {"rewarded@0", "closed@0"}},
                      OutcomeCase{"early",
                                  AdOutcome::ClosedEarly,
                                  {"ad_request", "ad_loaded", "ad_impression", "ad_shown", "ad_rejected"},
                                  {"closed@0"}},
                      OutcomeCase{"unavailable", AdOutcome::Unavailable, {"ad_request", "ad_failed"}, {"fail@1"}},
                      OutcomeCase{"showfail", AdOutcome::ShowFailed, {"ad_request", "ad_failed"}, {"fail@0"}},
                      OutcomeCase{
                          "late",
                          AdOutcome::RewardAfterClose,
                          {"ad_request", "ad_loaded", "ad_impression", "ad_shown", "ad_rejected", "ad_rewarded"},
                          {"closed@0", "rewarded@0"}},
                      OutcomeCase{"failThenClose", AdOutcome::FailThenClose, {"ad_request", "ad_failed"}, {"fail@0"}},
                      OutcomeCase{"duplicateClose",
                                  AdOutcome::DuplicateClose,
                                  {"ad_request", "ad_loaded", "ad_impression", "ad_rewarded", "ad_shown"},
                                  {"rewarded@0", "closed@0"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RewardedAdTest, TheRewardIsPaidWhileGameTimeStandsStillAndTimeComesBackHalfASecondAfter) {
  ShowOnce();
  Run(2.1);
  EXPECT_EQ(callbacks, (Names{"rewarded@0", "closed@0"}));
  EXPECT_EQ(world.Time().TimeScale(), 0);
  // The video closed at 2 s, so the check above falls 0.1 s after the close and the one below, at
  // 2.6 s, 0.6 s after it: either side of the half second.
  Run(0.5);
  EXPECT_EQ(world.Time().TimeScale(), 1);
}

// A level jump or a data wipe builds the game scene again, its ad manager with it: an impression
// still reaches analytics once.
TEST_F(RewardedAdTest, AnImpressionIsReportedOnceHoweverOftenTheAdsWereRebuilt) {
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    // The 0.1 s run after this lets the old manager go before a new one is built. After two
    // rounds, a listener left behind by an old manager would show as an additional ad_impression
    // below.
    world.Destroy(manager->GetObject());
    Run(0.1);
    BuildAdObject();
    // The pointer from before the rebuild refers to the destroyed ad, so it is read again before
    // ShowOnce uses it.
    ad = rewarded;
    Run(0.1);
  }
  ShowOnce();
  Run(4);
  EXPECT_EQ(TakeAdReports(), (Names{"ad_request", "ad_loaded", "ad_impression", "ad_rewarded", "ad_shown"}));
}

// An unpaid close: its steps run at the close and time comes back half a second later, as after a
// paid one; a reward the network reports within the grace after it is paid still, a later one not.
struct LateRewardCase {
  const char* name;
  AdOutcome outcome;
  double rewardAfterClose;
  Names reportsAtTheClose;
  Names callbacks;
};

class UnpaidCloseTest : public RewardedAdTest, public ::testing::WithParamInterface<LateRewardCase> {};

TEST_P(UnpaidCloseTest, RunsTheCloseStepsAtTheCloseAndGivesTimeBackHalfASecondAfter) {
  network.Settings().lateRewardSeconds = GetParam().rewardAfterClose;
  // Without this a RewardAfterClose video would run its full 2 s while ClosedEarly ends at 1 s,
  // and the shared timings below would not fit both.
  network.Settings().showSeconds = network.Settings().earlyCloseSeconds;  // every close at 1 s
  network.ScriptNext(GetParam().outcome);
  ShowOnce();
  Run(1.05);  // the close came at 1 s
  EXPECT_EQ(TakeAdReports(), GetParam().reportsAtTheClose);
  EXPECT_EQ(callbacks, Names{"closed@0"});
  EXPECT_EQ(world.Time().TimeScale(), 0);
  Run(0.4);
  EXPECT_EQ(world.Time().TimeScale(), 0) << "0.45 s after the close";
  Run(0.1);
  EXPECT_EQ(world.Time().TimeScale(), 1) << "0.55 s after the close";
  // Now 2.55 s in, 1.55 s after the close: even the reward at 0.7 s has had time to arrive, so its
  // absence from the callbacks means it was refused, not still pending.
  Run(1);
  EXPECT_EQ(callbacks, GetParam().callbacks);
  EXPECT_EQ(ad->GetState(), RewardedAd::State::Idle);
}

// Rewards at 0.3 s and 0.7 s lie either side of the half second after which time returns: the
// first is paid while time still stands, the second is not paid.
INSTANTIATE_TEST_SUITE_P(
    Rewards, UnpaidCloseTest,
    ::testing::Values(LateRewardCase{"closedEarly",
                                     AdOutcome::ClosedEarly,
                                     0.2,
                                     {"ad_request", "ad_loaded", "ad_impression", "ad_shown", "ad_rejected"},
                                     {"closed@0"}},
                      LateRewardCase{"rewardWithinTheGrace",
                                     AdOutcome::RewardAfterClose,
                                     0.3,
                                     {"ad_request", "ad_loaded", "ad_impression", "ad_shown", "ad_rejected"},
                                     {"closed@0", "rewarded@0"}},
                      LateRewardCase{"rewardAfterTheGrace",
                                     AdOutcome::RewardAfterClose,
                                     0.7,
                                     {"ad_request", "ad_loaded", "ad_impression", "ad_shown", "ad_rejected"},
                                     {"closed@0"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RewardedAdTest, ASecondShowWhileOneShowsFailsAtOnceAndLeavesTheFirstAlone) {
  ShowOnce();
  Run(0.1);
  (void)TakeAdReports();
  bool secondFailed = false;
  ad->Show(
      Analytics::AdRewardType::Coin, [] { FAIL() << "the second request is never paid"; },
      [&] { secondFailed = true; });
  // No frame runs between Show and this check, so the fail callback must have run inside the call
  // itself.
  EXPECT_TRUE(secondFailed);
  EXPECT_EQ(TakeAdReports(), (Names{"ad_request", "ad_failed"}));
  EXPECT_EQ(world.Time().TimeScale(), 0) << "the first ad keeps the focus";
  Run(3);
  EXPECT_EQ(callbacks, (Names{"rewarded@0", "closed@0"}));
}

TEST_F(RewardedAdTest, WithNoNetworkARequestFailsAtOnceWithoutFocus) {
  // This component sits on an object of its own and is handed no network here; the reward callback
  // can be empty because only the failure is expected to run.
  auto& bare = world.CreateObject("Bare").AddComponent<RewardedAd>();
  bool failed = false;
  bare.Show(Analytics::AdRewardType::Coin, {}, [&] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_EQ(world.Time().TimeScale(), 1);
}

}  // namespace
