// The ad manager: its set-up calls and the consent table, the pause forwarding, and the ad focus
// that stops game time and mutes both mixers until 0.5 s of real time after it is given back.
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ZoppEventManager.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "platform/sdk/SimAdNetwork.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/SceneTest.h"

namespace {

using AdPack::AdManager;

// Stands in for the game's mixers. The calls show what was switched and in which order; the two
// flags hold the last state, which is what counts after a restore.
struct RecordingAudio final : AdPack::IAudioSwitches {
  std::vector<std::string> calls;
  bool sound = true;
  bool music = true;
  void SetSoundVolume(bool on) override {
    sound = on;
    calls.push_back(on ? "sound on" : "sound off");
  }
  void SetMusicVolume(bool on) override {
    music = on;
    calls.push_back(on ? "music on" : "music off");
  }
};

// The event bus is made in the constructor, before a manager exists, because the focus reaches the
// manager as an event on that bus.
class AdManagerTest : public testing_support::SceneTest {
 protected:
  AdManagerTest() : prefs(storage::PreferenceStore::PathIn(folder.Path())), current(prefs) {
    world.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
  }

  // Network, audio and the unit switches must be set before the frame runs, since that frame makes
  // the set-up calls from them.
  AdManager& Make(bool reward = true, bool interstitial = true, bool banner = true) {
    auto& manager = world.CreateObject("Ads").AddComponent<AdManager>();
    manager.network = &network;
    manager.audio = &audio;
    manager.reward = reward;
    manager.interstitial = interstitial;
    manager.banner = banner;
    RunFrames(1);
    return manager;
  }

  // The order of these members matters: the store takes its path from the folder, and the scope
  // makes that store the current one. Destruction runs the other way, so the scope ends before the
  // store and the folder goes last.
  testing_support::TempFolder folder;
  storage::PreferenceStore prefs;
  storage::ScopedCurrentPreferenceStore current;
  sdk::SimAdNetwork network;
  RecordingAudio audio;
};

TEST_F(AdManagerTest, InitialisesOneCallPerUnitThenTracksValidatesAndConsents) {
  struct Case {
    bool reward, interstitial, banner;
    std::vector<sdk::AdUnit> units;
  };
  // The last row has no unit at all and still expects tracking, validation and consent: these do
  // not depend on the units.
  for (const Case& row :
       {Case{true, true, true, {sdk::AdUnit::Rewarded, sdk::AdUnit::Interstitial, sdk::AdUnit::Banner}},
        Case{false, true, false, {sdk::AdUnit::Interstitial}}, Case{false, false, false, {}}}) {
    // Assigning a new network clears the records but keeps the address managers are given. The
    // preferences are emptied too, because a choice stored by the previous row would change what
    // this row's consent call does.
    network = sdk::SimAdNetwork();
    prefs.DeleteAll();
    auto& manager = Make(row.reward, row.interstitial, row.banner);
    std::vector<sdk::AdUnit> units;
    for (const auto& call : network.inits) {
      EXPECT_EQ(call.appKey, "local-sim");
      units.push_back(call.unit);
    }
    EXPECT_EQ(units, row.units);
    EXPECT_EQ(network.networkTracking, std::vector<bool>{true});
    EXPECT_EQ(network.validateCount, 1);
    EXPECT_EQ(network.consents, std::vector<bool>{true});
    world.Destroy(manager.GetObject());
    RunFrames(1);
  }
}

// Without ATT only a missing choice is acted on: consent is told and 1 is stored. With ATT a
// missing choice follows the status, Authorized giving 1 and Denied or Restricted 0. A stored 1 is
// then told again, even when the status is Denied. A stored 0 or an unknown 7 is left as it is and
// nothing is told.
TEST_F(AdManagerTest, ConsentFollowsTrackingAndTheStoredChoice) {
  struct Case {
    bool hasATT;
    std::optional<int> stored;
    AdPack::ATTStatus status;
    std::vector<bool> told;
    int storedAfter;
  };
  using S = AdPack::ATTStatus;
  const Case rows[] = {
      {false, std::nullopt, S::NotDetermined, {true}, 1},
      {false, 0, S::NotDetermined, {}, 0},
      {false, 1, S::NotDetermined, {}, 1},
      {false, 7, S::Denied, {}, 7},
      {true, std::nullopt, S::Authorized, {true}, 1},
      {true, std::nullopt, S::Denied, {false}, 0},
      {true, std::nullopt, S::Restricted, {false}, 0},
      {true, 1, S::Denied, {true}, 1},
      {true, 0, S::Authorized, {}, 0},
      {true, 7, S::Authorized, {}, 7},
  };
  for (const Case& row : rows) {
    network = sdk::SimAdNetwork();
    prefs.DeleteAll();
    if (row.stored) prefs.SetInt(AdManager::kConsentKey, *row.stored);
    auto& manager = world.CreateObject("Ads").AddComponent<AdManager>();
    manager.network = &network;
    // Set by hand instead of through Make(), because the tracking state has to be there before the
    // first frame decides on consent.
    manager.tracking = {row.hasATT, row.status};
    RunFrames(1);
    EXPECT_EQ(network.consents, row.told) << row.hasATT << " " << row.stored.value_or(-1);
    // The fallback of -1 is no expected value, so a key that was never written fails the row.
    EXPECT_EQ(prefs.GetInt(AdManager::kConsentKey, -1), row.storedAfter);
    world.Destroy(manager.GetObject());
    RunFrames(1);
  }
}

// The exact list also shows that starting the manager sends no pause of its own.
TEST_F(AdManagerTest, ForwardsTheApplicationPause) {
  Make();
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(network.pauses, (std::vector<bool>{true, false}));
}

// Steps the world by real time: game time follows the time scale the manager sets.
class AdFocusTest : public AdManagerTest {
 protected:
  void Focus(bool on) { Zopp::ZoppEventManager::TriggerEvent("AdFocus", on); }
  // Adding a half before the cast rounds to the nearest frame: at 64 frames a second 0.25 s is 16
  // frames, and 0.6 s is 38.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5)); }
  [[nodiscard]] double Scale() const { return world.Time().TimeScale(); }
};

// Both mixers go off in every row, whatever the player chose; the rows differ in what comes back,
// which must be the stored switches and not simply on.
TEST_F(AdFocusTest, StopsTimeAndMutesUntilHalfASecondOfRealTimeAfterTheClose) {
  struct Case {
    bool music, sound;
  };
  for (const Case& row : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    Managers::PlayerPrefSetting::SetIsMusicOn(row.music);
    Managers::PlayerPrefSetting::SetIsSoundOn(row.sound);
    auto& manager = Make();
    // The recorder is shared by the rows, so the calls of the previous row's restore are dropped
    // here.
    audio.calls.clear();
    Focus(true);
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"sound off", "music off"}));
    const double gameTime = world.Time().GameTime();
    RunSeconds(2);
    EXPECT_EQ(world.Time().GameTime(), gameTime) << "game time stands still while an ad shows";
    Focus(false);
    // At 64 frames a second this stops after 30 of the 32 frames, and the three frames below end
    // one past the half second. The margin keeps a rounding of one frame from deciding the test.
    RunSeconds(0.5 - 2 * kStep);
    EXPECT_EQ(Scale(), 0);
    EXPECT_TRUE(manager.RestorePending());
    RunSeconds(3 * kStep);
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(manager.RestorePending());
    EXPECT_EQ(audio.sound, row.sound);
    EXPECT_EQ(audio.music, row.music);
    // The manager has to go before the next row, or two of them would answer the same focus event.
    world.Destroy(manager.GetObject());
    RunFrames(1);
  }
}

TEST_F(AdFocusTest, ANewFocusCancelsAPendingRestore) {
  Managers::PlayerPrefSetting::SetIsMusicOn(true);
  Managers::PlayerPrefSetting::SetIsSoundOn(true);
  auto& manager = Make();
  Focus(true);
  Focus(false);
  RunSeconds(0.25);
  Focus(true);  // a second ad within half a second of the first one's close
  EXPECT_FALSE(manager.RestorePending());
  // The first close would have restored a quarter of a second into this wait, so two seconds show
  // that it was really dropped.
  RunSeconds(2);
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(audio.sound);
  EXPECT_FALSE(audio.music);
  Focus(false);
  RunSeconds(0.6);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(audio.sound);
  EXPECT_TRUE(audio.music);
}

// Focus is not counted: one close ends two openings. The second opening finds both mixers already
// off and must not take that for the player's choice, so sound returns and music stays off.
TEST_F(AdFocusTest, TwoFocusesThenOneCloseRestoreThePlayersSwitches) {
  Managers::PlayerPrefSetting::SetIsMusicOn(false);
  Managers::PlayerPrefSetting::SetIsSoundOn(true);
  Make();
  Focus(true);
  Focus(true);
  Focus(false);
  RunSeconds(0.6);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(audio.sound);
  EXPECT_FALSE(audio.music);
}

TEST_F(AdFocusTest, AFocusGivenBackWhileNoneIsHeldIsIgnored) {
  auto& manager = Make();
  world.Time().SetTimeScale(1);
  Focus(false);
  EXPECT_FALSE(manager.RestorePending());
  // One second is longer than the restore delay, so a restore started by mistake would show in the
  // calls.
  RunSeconds(1);
  EXPECT_TRUE(audio.calls.empty()) << "the game would stay muted until the settings change";
  EXPECT_EQ(Scale(), 1);
}

TEST_F(AdFocusTest, ADisabledManagerLeavesTimeAndSoundAlone) {
  auto& manager = Make();
  manager.GetObject().SetActive(false);
  // Taking the focus acts within the trigger itself, so the checks need no frame.
  Focus(true);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(audio.calls.empty());
}

}  // namespace
