// Gifts into the save record: power-up stocks with first-gift amounts from the remote values,
// gold, and the frame-rate target.
#include "gameplay/level/PlayerManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "core/save/DataManager.h"
#include "platform/engine/Application.h"
#include "services/RemoteManager.h"
#include "tests/core/TempPlayerData.h"
#include "tests/core/save/SaveTestHelpers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using Managers::RemoteManager;
using Managers::Level::Gift;
using Managers::Level::ItemType;
using Managers::PowerUp::PowerUpType;

// Checks what a gift changes in the player's save record by comparing stock counts around the
// call. The fixture builds a save manager, a player manager and a remote-value manager over
// temporary player data. The table cases set known stocks, load remote amounts if the case has
// them, give one gift and compare the difference. The remaining tests cover the lookup by kind,
// ungranted gifts, integer limits, a missing record, file writes, the frame rate and the
// preferences reset.
struct Stock {
  int cupid = 0;
  int shuffle = 0;
  int seal = 0;
  int gold = 0;
  bool operator==(const Stock&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Stock.
std::ostream& operator<<(std::ostream& out, const Stock& s) {
  return out << "{cupid " << s.cupid << ", shuffle " << s.shuffle << ", seal " << s.seal << ", gold " << s.gold << "}";
}

class Economy : public testing_support::SceneTest {
 protected:
  Economy() {
    engine::Application::SetTargetFrameRate(engine::Application::kPlatformDefaultFrameRate);
    world.Batch([&] {
      world.CreateObject("DataManager").AddComponent<Managers::Data::DataManager>().stageCount = 3;
      player = &world.CreateObject("PlayerManager").AddComponent<Managers::PlayerManager>();
      remote = &world.CreateObject("RemoteManager").AddComponent<RemoteManager>();
    });
  }
  // Dereferences the current record, so neither this nor Now() may be called once a test has
  // cleared the save data.
  [[nodiscard]] static Managers::Data::UserSave& Save() { return *Managers::Data::DataManager::Instance()->UserData(); }
  // Returns a copy, so a snapshot taken before a gift keeps its old numbers while the record
  // changes.
  [[nodiscard]] static Stock Now() {
    const auto& powerUps = Save().UserPowerUpData();
    return {powerUps.cupidArrowCount, powerUps.shuffleCount, powerUps.sealCount, Save().GoldAmount()};
  }
  // A remote first-gift amount for every power-up kind.
  void RemoteAmounts(int amount) {
    remote->SetPowerUpConfigs(std::vector<RemoteManager::PowerUpConfig>{
        {PowerUpType::CupidArrow, amount}, {PowerUpType::Shuffle, amount}, {PowerUpType::Seal, amount}});
  }

  // Members are built before the constructor body runs, so the temporary data is in place when the
  // body creates the DataManager.
  testing_support::TempPlayerData data;
  Managers::PlayerManager* player = nullptr;
  RemoteManager* remote = nullptr;
};

struct GiftCase {
  const char* name;
  Gift gift;
  std::optional<int> remoteAmount;  // for every power-up kind; none: no remote configuration
  // The expected change in each stock, not its final value.
  Stock added;
};

class ReceiveGift : public Economy, public testing::WithParamInterface<GiftCase> {};

TEST_P(ReceiveGift, AddsTheAmountToItsStock) {
  const GiftCase& c = GetParam();
  // Starting above zero separates adding from overwriting: a remote amount of 3 must turn 2 cupids
  // into 5, a difference of 3, where overwriting would give a difference of 1.
  Save().UserPowerUpData() = {2, 2, 2};
  Save().SetGoldAmount(100);
  // Tests presence, not value, so amounts of 0 and -2 are still configured.
  if (c.remoteAmount) RemoteAmounts(*c.remoteAmount);
  const Stock before = Now();
  player->ReceiveGift(c.gift);
  const Stock after = Now();
  // All four differences are compared, so a gift that leaks into another stock fails too. The
  // outer parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ((Stock{after.cupid - before.cupid, after.shuffle - before.shuffle, after.seal - before.seal,
                   after.gold - before.gold}),
            c.added);
}

// With the flag set, the remote amount replaces a power-up's own count: shuffle count 2 with
// remote 4 adds 4, not 6, and remote -2 adds 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiveGift,
    testing::Values(GiftCase{"FirstCupidTakesTheRemoteAmount", {ItemType::Cupid, true, 1}, 3, {3, 0, 0, 0}},
                    GiftCase{
                        "FirstCupidWithoutRemoteKeepsItsCount", {ItemType::Cupid, true, 1}, std::nullopt, {1, 0, 0, 0}},
                    GiftCase{"LaterCupidIgnoresTheRemote", {ItemType::Cupid, false, 1}, 3, {1, 0, 0, 0}},
                    GiftCase{"FirstShuffleRemoteZeroGrantsNone", {ItemType::Shuffle, true, 2}, 0, {0, 0, 0, 0}},
                    GiftCase{"FirstShuffleTakesTheRemoteAmount", {ItemType::Shuffle, true, 2}, 4, {0, 4, 0, 0}},
                    GiftCase{"FirstSealNegativeRemoteGrantsNone", {ItemType::Seal, true, 2}, -2, {0, 0, 0, 0}},
                    GiftCase{"SealKeepsItsCount", {ItemType::Seal, false, 2}, -2, {0, 0, 2, 0}},
                    GiftCase{"GoldIsNeverOverridden", {ItemType::Gold, true, 150}, 3, {0, 0, 0, 150}},
                    GiftCase{"GoldAddsItsCount", {ItemType::Gold, false, 150}, std::nullopt, {0, 0, 0, 150}}),
    [](const testing::TestParamInfo<GiftCase>& param) { return std::string(param.param.name); });

TEST_F(Economy, RemoteAmountIsLookedUpForTheGiftsOwnKind) {
  // Cupid has no entry and keeps its count of 1. Shuffle comes second, so taking the first entry
  // would give 9 instead of 5.
  remote->SetPowerUpConfigs(
      std::vector<RemoteManager::PowerUpConfig>{{PowerUpType::Seal, 9}, {PowerUpType::Shuffle, 5}});
  player->ReceiveGift({ItemType::Cupid, true, 1});
  player->ReceiveGift({ItemType::Shuffle, true, 1});
  EXPECT_EQ(Now(), (Stock{1, 5, 0, 0}));
}

TEST_F(Economy, HeartGiftIsNotGranted) {
  const Stock before = Now();
  // Stock holds no hearts, so they are compared separately.
  const int hearts = Save().HeartCount();
  testing_support::LogCapture log;
  player->ReceiveGift({ItemType::Heart, true, 3});
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(Save().HeartCount(), hearts);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(Economy, AdditionsSaturateInsteadOfOverflowing) {
  // Adding 150 here would pass INT_MAX by 140, and signed overflow is undefined in C++, so the sum
  // has to stop at the limit.
  Save().SetGoldAmount(INT_MAX - 10);
  Save().UserPowerUpData().cupidArrowCount = INT_MAX - 1;
  remote->SetPowerUpConfigs(std::vector<RemoteManager::PowerUpConfig>{{PowerUpType::CupidArrow, INT_MAX}});
  player->ReceiveGift({ItemType::Gold, false, 150});
  player->ReceiveGift({ItemType::Cupid, true, 1});
  EXPECT_EQ(Save().GoldAmount(), INT_MAX);
  EXPECT_EQ(Save().UserPowerUpData().cupidArrowCount, INT_MAX);
}

TEST_F(Economy, GiftsStayInMemoryUntilTheNextSavePoint) {
  const testing_support::FileStamp before = testing_support::StampOf(data.SavePath());
  // Without an existing file, matching stamps would not show that a write was held back.
  ASSERT_TRUE(before.exists);
  player->ReceiveGift({ItemType::Gold, false, 150});
  player->ReceiveGift({ItemType::Seal, false, 1});
  EXPECT_EQ(testing_support::StampOf(data.SavePath()), before);
}

TEST_F(Economy, GiftWithoutASaveRecordIsDropped) {
  Managers::Data::DataManager::Instance()->SetUserData(std::nullopt);
  testing_support::LogCapture log;
  player->ReceiveGift({ItemType::Gold, false, 150});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no save record"));
}

// Each case starts at the platform's default rate (the test main puts it back), so the rate read
// here is the one this fixture's manager asked for when it was created.
TEST_F(Economy, CreationAsksForSixtyFramesASecond) { EXPECT_EQ(engine::Application::TargetFrameRate(), 60); }

TEST_F(Economy, ResetPrefsDeletesEveryKey) {
  // Written first, so that its absence afterwards is the work of the reset.
  data.Preferences().SetInt("music", 1);
  player->ResetPrefs();
  EXPECT_FALSE(data.Preferences().HasKey("music"));
}

}  // namespace
