// The run of one remote configuration, driven through the manual client: when the manager is
// complete, which values it keeps, what it logs, and when a waiter is let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ZoppEventManager.h"
#include "core/save/DataManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/ManualRemoteConfigClient.h"
#include "services/RemoteManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::LogLevel;
using Managers::RemoteManager;

// Counts how often the end of a fetch is announced, so tests can tell a manager that is merely
// complete from one that has read its values and said so.
class FetchListener : public engine::Component {
 public:
  int heard = 0;
  void OnCompletedFetch() { ++heard; }

 protected:
  void OnEnable() override {
    Zopp::ZoppEventManager::StartListening("OnCompletedFetch",
                                           Zopp::ZoppEventManager::Action::Of(this, &FetchListener::OnCompletedFetch));
  }
};

class RemoteFetch : public testing_support::SceneTest {
 protected:
  RemoteFetch() {
    world.Batch([&] {
      world.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
      listener = &world.CreateObject("Listener").AddComponent<FetchListener>();
    });
  }

  // The manager starts its run at the first frame after this.
  RemoteManager& Start() {
    // Hold flags on the client must be set before this call, since the frame that follows already
    // starts the manager's run.
    world.Batch([&] { remote = &world.CreateObject("RemoteManager").AddComponent<RemoteManager>(); });
    RunFrames(1);
    return *remote;
  }
  // Frames until the fetch has been asked for; its time-out runs from that frame's game time.
  double StartFetch() {
    Start();
    // The fetch is asked for only after the registration of the defaults has ended, which takes
    // some frames. The bound of ten makes a fetch that never starts fail the expectation below
    // instead of hanging the test.
    for (int frame = 0; frame < 10 && !client.Fetching(); ++frame) RunFrames(1);
    EXPECT_TRUE(client.Fetching());
    return world.Time().GameTime();
  }
  // The half step absorbs rounding in the summed frame times: the loop stops at the frame nearest
  // to the target and does not run one more because the sum came out a hair short.
  void RunUntil(double gameTime) {
    while (world.Time().GameTime() + kStep / 2 < gameTime) RunFrames(1);
  }
  // Frames until the manager is complete, at most `limit`.
  bool RunUntilComplete(int limit = 20) {
    // The limit turns a manager that never completes into a false result. It needs Start to have
    // run, as remote is null before that.
    for (int frame = 0; frame < limit && !remote->IsCompleted(); ++frame) RunFrames(1);
    return remote->IsCompleted();
  }

  sdk::ManualRemoteConfigClient client{world.MainThread()};
  // Declared after the client so that it is destroyed before it. In the other order the scope
  // would end on a client already gone.
  sdk::ScopedRemoteConfigClient scoped{client};
  // The errors a run may log; each case says which it expects.
  testing_support::LogCapture log{"TimeOut!! => ", "FAIL => Remote Manager...", "task.IsFaulted || task.IsCanceled"};
  FetchListener* listener = nullptr;
  RemoteManager* remote = nullptr;
};

// These values differ from the registered defaults, 23 against 15 and {0, 1, 0} against {1, 3, 1}
// for example, so a test can see whether they were read.
const sdk::RemoteValues kOverrides = {{"LevelConfigs", R"([{"ID":1,"MoveCount":7,"GoldAmount":90}])"},
                                      {"PowerUpConfigs", R"([{"Type":1,"Amount":3}])"},
                                      {"AdDensity", R"({"minutes":0,"count":1,"firstBlockMinutes":0})"},
                                      {"LatestVersion", "23"}};

TEST_F(RemoteFetch, RegistersTheDefaultsInOrderAndFetchesWithATwoMinuteExpiry) {
  RemoteManager& manager = Start();
  // The values are compared as text, so another order of the keys inside the AdDensity object
  // would fail here although it reads as the same density.
  EXPECT_EQ(manager.GetDefaults(),
            (sdk::RemoteDefaults{{"LatestVersion", "15"},
                                 {"LevelConfigs", "[]"},
                                 {"PowerUpConfigs", "[]"},
                                 {"AdDensity", R"({"count":3,"firstBlockMinutes":1,"minutes":1})"}}));
  StartFetch();
  EXPECT_EQ(client.FetchCount(), 1);
  EXPECT_EQ(client.LastCacheExpiry(), 120);
}

// The time-out runs 10 s of game time from the fetch. A fetch that ends before it is read at
// once; one that ends after it finds the manager complete with the defaults, and is still
// activated, read and announced.
struct TimeOutCase {
  const char* name;
  double fetchEndsAfter;
  bool timedOut;
};

class RemoteTimeOut : public RemoteFetch, public testing::WithParamInterface<TimeOutCase> {};

// Both cases end with the same values and a single announcement. They differ in whether the
// manager was already complete when the fetch ended, and in the one error logged.
TEST_P(RemoteTimeOut, AgainstAFetchEndingJustBeforeOrJustAfter) {
  const TimeOutCase& c = GetParam();
  const double fetchStart = StartFetch();
  RunUntil(fetchStart + c.fetchEndsAfter);
  EXPECT_EQ(remote->IsCompleted(), c.timedOut);
  EXPECT_EQ(log.Contains(LogLevel::Error, "TimeOut!! => Remote Fetch"), c.timedOut);
  if (c.timedOut) {
    EXPECT_FALSE(remote->GetLevelConfig(1)) << "the time-out reads no values";
  }

  client.FinishFetch(kOverrides);
  // The values arrive in later frames, so code that ends a fetch cannot count on reading them
  // straight after.
  EXPECT_FALSE(remote->GetLevelConfig(1)) << "never inside the call that ended the fetch";
  RunFrames(5);
  EXPECT_TRUE(remote->IsCompleted());
  EXPECT_EQ(remote->GetLevelConfig(1), (RemoteManager::LevelConfig{1, 7, 90}));
  EXPECT_EQ(remote->GetPowerUpConfig(Managers::PowerUp::PowerUpType::Shuffle)->Amount, 3);
  EXPECT_EQ(remote->AdDensity(), (AdPack::Density{0, 1, 0}));
  EXPECT_EQ(remote->LatestVersion(), 23);
  // One announcement in the timed-out case too means that the time-out itself announces nothing;
  // the late read does.
  EXPECT_EQ(listener->heard, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "RemoteManager Fetch => COMPLETED!"));
  // The time-out, stopped or spent, never fires (again).
  RunUntil(fetchStart + 25);
  EXPECT_EQ(log.Count(LogLevel::Error), c.timedOut ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fetch, RemoteTimeOut,
                         testing::Values(TimeOutCase{"At9_9s", 9.9, false}, TimeOutCase{"At10_1s", 10.1, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RemoteFetch, ATimeOutDuringTheActivationDropsThatRunsValues) {
  // Holds the activation open across the ten-second mark, so the time-out strikes between the end
  // of the fetch and the reading of its values.
  client.holdActivation = true;
  const double fetchStart = StartFetch();
  RunUntil(fetchStart + 9.9);
  // The fetch ends at 9.9 s, in time, but the activation is still open at 10 s. Unlike a fetch
  // that ends late, this run is given up: finishing the activation afterwards brings neither
  // values nor an announcement.
  client.FinishFetch(kOverrides);
  RunUntil(fetchStart + 10.5);
  EXPECT_TRUE(client.Activating());
  EXPECT_TRUE(remote->IsCompleted());
  client.FinishActivation();
  RunFrames(10);
  EXPECT_FALSE(remote->GetLevelConfig(1));
  EXPECT_EQ(remote->AdDensity(), (AdPack::Density{1, 3, 1}));
  EXPECT_EQ(listener->heard, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TimeOut!! => Remote Fetch"));
}

// A failed fetch still activates and reads: the client then serves what it had before, here the
// registered defaults.
class RemoteFailedFetch : public RemoteFetch, public testing::WithParamInterface<bool> {};

TEST_P(RemoteFailedFetch, StillCompletesWithTheDefaults) {
  StartFetch();
  const bool faulted = GetParam();
  faulted ? client.FaultFetch() : client.CancelFetch();
  EXPECT_TRUE(RunUntilComplete());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "FAIL => Remote Manager..."));
  // The failure itself must complete the run. Without this check, completion through the time-out
  // could pass for it.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "TimeOut"));
  EXPECT_EQ(remote->LatestVersion(), 15);
  EXPECT_EQ(remote->AdDensity(), (AdPack::Density{1, 3, 1}));
  // The list is present and empty, as read from the default "[]", which is not the same as an
  // absent list.
  ASSERT_TRUE(remote->LevelConfigs());
  EXPECT_TRUE(remote->LevelConfigs()->empty());
  EXPECT_EQ(listener->heard, 1);
}

INSTANTIATE_TEST_SUITE_P(Fetch, RemoteFailedFetch, testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "Faulted" : "Canceled"); });

// Without a guard the fetch's time-out, armed only once the registration has ended, would never
// start, and a boot waiting on the manager would wait for ever.
TEST_F(RemoteFetch, ARegistrationThatNeverEndsTimesOutTooAndNoFetchFollows) {
  client.holdRegistration = true;
  // The comma operator runs Start first and reads the clock after it, so the ten seconds are
  // measured from the frame in which the run began.
  const double start = (Start(), world.Time().GameTime());
  // One step before ten seconds and one step after it enclose the time-out within two frames.
  RunUntil(start + 10 - kStep);
  EXPECT_FALSE(remote->IsCompleted());
  RunUntil(start + 10 + kStep);
  EXPECT_TRUE(remote->IsCompleted());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "TimeOut!! => Register Defaults"));
  // The registration ends after the run was given up, and that must not wake it: ten more frames
  // bring no fetch.
  client.FinishRegistration();
  RunFrames(10);
  EXPECT_EQ(client.FetchCount(), 0);
}

TEST_F(RemoteFetch, AFailedRegistrationIsLoggedAndTheRunGoesOn) {
  client.holdRegistration = true;
  Start();
  client.FaultRegistration();
  // A failed registration is not waited out: the fetch is under way within three frames, long
  // before any time-out.
  RunFrames(3);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "task.IsFaulted || task.IsCanceled => Task (Faulted: faulted by the test)"));
  EXPECT_TRUE(client.Fetching());
}

// Remote text is outside input: each key is read on its own, and a key that does not read keeps
// its field and says so, without stopping the keys after it.
using LevelConfigs = std::optional<std::vector<RemoteManager::LevelConfig>>;

// An absent optional for levels means the list itself is missing, while an empty vector means a
// list without entries. The warnings are the full list expected, in order.
struct KeyCase {
  const char* name;
  sdk::RemoteValues values;
  LevelConfigs levels;
  AdPack::Density density;
  int latestVersion;
  std::vector<std::string> warnings;
};

const LevelConfigs kNoLevels = std::vector<RemoteManager::LevelConfig>{};
const AdPack::Density kDefaultDensity{1, 3, 1};
const char* const kLevelsFailed = "Remote GetValue failed for LevelConfigs";
const char* const kDensityFailed = "Remote GetValue failed for AdDensity";
constexpr int kBuildVersion = Managers::Data::DataManager::kBuildVersion;

// Fields missing from a key that reads become zero, not the default: {"count":5} gives {0, 5, 0}.
// The text null leaves the level list absent without a warning, whereas text of the wrong shape
// keeps the earlier list and warns. A version that is no number gives the build's own version, not
// 15. The last row is 2^40 + 7, whose low 32 bits are 7.
const KeyCase kKeyCases[] = {
    {"NothingFetched", {}, kNoLevels, kDefaultDensity, 15, {}},
    {"AnEmptyList", {{"LevelConfigs", "[]"}}, kNoLevels, kDefaultDensity, 15, {}},
    {"AnEntryWithOnlyItsId", {{"LevelConfigs", R"([{"ID":3}])"}}, LevelConfigs{{{3, 0, 0}}}, kDefaultDensity, 15, {}},
    {"TwoEntriesForOneId",
     {{"LevelConfigs", R"([{"ID":3,"MoveCount":9},{"ID":3,"MoveCount":4}])"}},
     LevelConfigs{{{3, 9, 0}, {3, 4, 0}}},
     kDefaultDensity,
     15,
     {}},
    {"Null", {{"LevelConfigs", "null"}}, std::nullopt, kDefaultDensity, 15, {}},
    {"NotJson", {{"LevelConfigs", "abc"}}, kNoLevels, kDefaultDensity, 15, {kLevelsFailed}},
    {"AnObjectForAList", {{"LevelConfigs", R"({"ID":3})"}}, kNoLevels, kDefaultDensity, 15, {kLevelsFailed}},
    {"ATextForANumber", {{"LevelConfigs", R"([{"ID":"3"}])"}}, kNoLevels, kDefaultDensity, 15, {kLevelsFailed}},
    {"ABadListThenAGoodDensity",
     {{"LevelConfigs", "abc"}, {"AdDensity", R"({"count":5})"}},
     kNoLevels,
     {0, 5, 0},
     15,
     {kLevelsFailed}},
    {"ADensityThatIsAList", {{"AdDensity", "[1,3,1]"}}, kNoLevels, kDefaultDensity, 15, {kDensityFailed}},
    {"AVersionThatIsNoNumber", {{"LatestVersion", "x"}}, kNoLevels, kDefaultDensity, kBuildVersion, {}},
    {"AVersionPast32BitsKeepsTheLowOnes", {{"LatestVersion", "1099511627783"}}, kNoLevels, kDefaultDensity, 7, {}},
};

class RemoteKeys : public RemoteFetch, public testing::WithParamInterface<KeyCase> {};

TEST_P(RemoteKeys, ReadOnTheirOwn) {
  const KeyCase& c = GetParam();
  StartFetch();
  client.FinishFetch(c.values);
  ASSERT_TRUE(RunUntilComplete());
  EXPECT_EQ(remote->LevelConfigs(), c.levels);
  EXPECT_EQ(remote->AdDensity(), c.density);
  EXPECT_EQ(remote->LatestVersion(), c.latestVersion);
  // Comparing the whole list also catches a warning too many, such as one for a key that was read
  // well.
  EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings);
  // The end is announced even when a key could not be read.
  EXPECT_EQ(listener->heard, 1);
}

INSTANTIATE_TEST_SUITE_P(Fetch, RemoteKeys, testing::ValuesIn(kKeyCases),
                         [](const auto& param) { return std::string(param.param.name); });

class Waiter : public engine::Component {
 public:
  // Empty while the routine waits, then the frame in which it went on.
  std::optional<std::uint64_t> endedAt;
  // The routine holds the manager by reference across its suspension, so the manager must outlive
  // the wait.
  engine::Routine WaitOn(RemoteManager& remote) {
    co_await remote.Wait();
    endedAt = GetWorld().Time().FrameCount();
  }
};

TEST_F(RemoteFetch, WaitEndsOneFrameAfterCompletionAndLogsWhileItWaits) {
  StartFetch();
  Waiter* waiter = nullptr;
  world.Batch([&] { waiter = &world.CreateObject("Waiter").AddComponent<Waiter>(); });
  waiter->StartRoutine(waiter->WaitOn(*remote));
  RunFrames(3);
  const auto waitingLines = log.Messages(LogLevel::Info);
  EXPECT_GE(std::count(waitingLines.begin(), waitingLines.end(), "Waiting RemoteConfig"), 3);
  client.FinishFetch({});
  std::uint64_t completedAt = 0;
  for (int frame = 0; frame < 20 && !waiter->endedAt; ++frame) {
    RunFrames(1);
    // Zero stands for not yet seen, so only the first frame that finds the manager complete is
    // kept.
    if (remote->IsCompleted() && completedAt == 0) completedAt = Frame();
  }
  ASSERT_TRUE(waiter->endedAt);
  EXPECT_EQ(*waiter->endedAt, completedAt + 1);

  log.Clear();
  waiter->endedAt.reset();
  // The second wait starts on a manager already complete. It still takes one frame, so a caller
  // cannot rely on going on in the same frame, but it logs no waiting line.
  const std::uint64_t startedAt = Frame();
  waiter->StartRoutine(waiter->WaitOn(*remote));
  RunFrames(2);
  EXPECT_EQ(waiter->endedAt, startedAt + 1);
  EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{});
}

}  // namespace
