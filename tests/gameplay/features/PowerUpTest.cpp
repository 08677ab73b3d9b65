// The three power-ups from their buttons: arming, firing on a chair tap, the stocks and the round.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/DataManager.h"
#include "gameplay/board/ChairType.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpButton.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "screens/CanvasManager.h"
#include "screens/InGameCanvasController.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Managers::Data::DataManager;
using Managers::Level::LevelManager;
using Managers::Mission::MissionType;
using Managers::PowerUp::PowerUpButton;
using Managers::PowerUp::PowerUpController;
using Managers::PowerUp::PowerUpType;
using Person::MemberStat;

// Base for the power-up tests. It puts a save in a temporary folder, fills the stocks, starts a
// board and presses the real buttons. Arming adds a handler to one of two static hooks, a chair
// tap then fires it, and the tests read back the stocks, the handler counts and the members'
// states.
class PowerUps : public testing_support::PlayTest {
 protected:
  PowerUps() {
    // The path is set before the DataManager exists, so that its save belongs to the temporary
    // folder.
    storage::SetPersistentDataPath(folder.Path());
    world.Batch([&] { world.CreateObject("DataManager").AddComponent<DataManager>().stageCount = 3; });
    SetStocks(5, 5, 5);
  }
  // Runs before the folder member is destroyed, so the global path never points at a folder that
  // is gone.
  ~PowerUps() override { storage::SetPersistentDataPath(""); }

  // Writes to the save alone. The buttons do not follow by themselves: set the stocks before the
  // board starts, or call UpdatePowerUps afterwards.
  void SetStocks(int cupid, int shuffle, int seal) {
    auto& stock = DataManager::Instance()->UserData()->UserPowerUpData();
    stock.cupidArrowCount = cupid;
    stock.shuffleCount = shuffle;
    stock.sealCount = seal;
  }
  static int Stock(PowerUpType type) { return PowerUpController::Stock(type); }
  PowerUpController& Controller() { return *PowerUpController::Instance(); }
  // The position comes from ButtonIndex, not from the enum value. A type without a button must not
  // be passed, as the index is used unchecked.
  PowerUpButton& Button(PowerUpType type) {
    return *Controller().powerUpButtons[static_cast<std::size_t>(PowerUpController::ButtonIndex(type))];
  }
  // Goes through the button's own pointer handling, so its refusals, such as on an empty stock,
  // are part of what is tested; calling PowerUp on the controller skips them.
  void Press(PowerUpType type) { engine::PointerHandlers::Tap(Button(type).GetObject()); }
  // One while a power-up is armed and zero when idle, whichever hook it uses.
  std::size_t Handlers() {
    return PowerUpController::ChairClick.Count() + PowerUpController::UnTouchableChairClick.Count();
  }

  // Eight plain couples over four rows of five, with the obstacles a test asks for.
  void StartBoard(std::vector<std::string> cells, std::vector<int> frozen = {}, std::vector<int> honey = {}) {
    auto round = testing_support::Board(5, std::move(cells), std::move(frozen), std::move(honey));
    // Read from the round, not from the parameters, which were moved from in the call above and
    // can no longer be relied on.
    round.frozenCharacters = !round.frozenChairNumbers.empty();
    round.honeyChairs = !round.honeyChairNumbers.empty();
    // A goal that a few matches cannot reach, so the round does not end in the middle of a test.
    round.missions = {Goal(MissionType::Kiss, 50)};
    StartLevel({round});
    (void)Sounds();
  }
  // The looks mirror from the two ends: chair k and chair 19 - k are a couple, so 0 goes with 19
  // and 1 with 18.
  void StartPlain() {
    StartBoard({"fan_crimson", "fan_sky",    "fan_lemon", "fan_mint",   "fan_lilac",  //
                "fan_coral",   "fan_navy",   "fan_amber", "fan_forest", "fan_plum",   //
                "fan_plum",    "fan_forest", "fan_amber", "fan_navy",   "fan_coral",  //
                "fan_lilac",   "fan_mint",   "fan_lemon", "fan_sky",    "fan_crimson"});
  }

  testing_support::TempFolder folder;
};

// ---- arming -----------------------------------------------------------------------------------

struct ArmCase {
  const char* name;
  std::vector<PowerUpType> presses;
  // Empty when the presses are expected to leave nothing armed.
  std::optional<PowerUpType> armed;
  // Handlers expected on each hook after the last press. Checking both shows that disarming
  // removed the old handler and that arming did not add a second one.
  std::size_t chairClick;
  std::size_t untouchableClick;
};

class Arming : public PowerUps, public testing::WithParamInterface<ArmCase> {};

// While something is armed, a press on any button just disarms. Seal then Shuffle therefore leaves
// nothing armed, and it takes another press on Shuffle to arm it.
TEST_P(Arming, APressArmsWhenIdleAndOnlyDisarmsWhenArmed) {
  StartPlain();
  for (PowerUpType type : GetParam().presses) Press(type);
  EXPECT_EQ(Controller().IsArmed(), GetParam().armed.has_value());
  if (GetParam().armed) {
    EXPECT_EQ(Controller().ActivePowerUpType(), *GetParam().armed);
  }
  EXPECT_EQ(PowerUpController::ChairClick.Count(), GetParam().chairClick);
  EXPECT_EQ(PowerUpController::UnTouchableChairClick.Count(), GetParam().untouchableClick);
  // Thirty frames are about 0.47 s at 64 frames a second.
  RunFrames(30);  // past the 0.33 s resize
  for (PowerUpType type : {PowerUpType::Shuffle, PowerUpType::CupidArrow, PowerUpType::Seal}) {
    // Three sizes are possible: the rest size for all buttons when idle, otherwise one size for
    // the armed button and another for the two beside it.
    const float expected = !GetParam().armed           ? PowerUpController::kRestScale
                           : *GetParam().armed == type ? PowerUpController::kArmedScale
                                                       : PowerUpController::kOtherScale;
    EXPECT_FLOAT_EQ(Button(type).GetTransform().LocalScale().x, expected) << Managers::EnumText(type);
  }
  // Comparing an empty optional with a value gives false, so an idle case expects no hint.
  const bool hint = GetParam().armed == PowerUpType::Seal;
  EXPECT_EQ(Controller().sealUI->ActiveSelf(), hint);
  // 15 is the fixture's three stocks of five; a charge is spent on firing, not on arming.
  EXPECT_EQ(Stock(PowerUpType::Shuffle) + Stock(PowerUpType::CupidArrow) + Stock(PowerUpType::Seal), 15)
      << "arming spends nothing";
}

// The seal listens on the hook for untouchable chairs, the other two on the hook for ordinary
// ones, hence the swapped 0 and 1 in the last columns.
INSTANTIATE_TEST_SUITE_P(
    Table, Arming,
    testing::Values(
        ArmCase{"Seal", {PowerUpType::Seal}, PowerUpType::Seal, 0, 1},
        ArmCase{"Shuffle", {PowerUpType::Shuffle}, PowerUpType::Shuffle, 1, 0},
        ArmCase{"Cupid", {PowerUpType::CupidArrow}, PowerUpType::CupidArrow, 1, 0},
        ArmCase{"SealThenShuffleDisarms", {PowerUpType::Seal, PowerUpType::Shuffle}, std::nullopt, 0, 0},
        ArmCase{"AThirdPressArmsTheSecond",
                {PowerUpType::Seal, PowerUpType::Shuffle, PowerUpType::Shuffle},
                PowerUpType::Shuffle,
                1,
                0},
        ArmCase{"SamePressTwiceDisarms", {PowerUpType::CupidArrow, PowerUpType::CupidArrow}, std::nullopt, 0, 0}),
    [](const testing::TestParamInfo<ArmCase>& param) { return std::string(param.param.name); });

TEST_F(PowerUps, AHiddenTypeOrNoRoundArmsNothing) {
  // Called directly, past the button, so it is the controller itself that must refuse when no
  // round is running.
  Controller().PowerUp(PowerUpType::Seal);
  EXPECT_FALSE(Controller().IsArmed()) << "no round in play";
  EXPECT_EQ(Handlers(), 0u);

  auto round = testing_support::Board(2, {"fan_crimson", "fan_crimson", "fan_sky", "fan_sky"});
  round.hidePowerUpSeal = true;
  round.missions = {Goal(MissionType::Kiss, 10)};
  StartLevel({round});
  Press(PowerUpType::Seal);
  EXPECT_FALSE(Controller().IsArmed());
  // The same round must still arm another type, which shows that the flag is read per type.
  Press(PowerUpType::Shuffle);
  EXPECT_TRUE(Controller().IsArmed()) << "the round hides only the seal";
}

TEST_F(PowerUps, AButtonWithAnEmptyStockIgnoresItsRelease) {
  // Set before the start, so the buttons show these counts from the beginning.
  SetStocks(0, 3, 3);
  StartPlain();
  EXPECT_EQ(Button(PowerUpType::CupidArrow).countText->text, "0");
  EXPECT_EQ(Button(PowerUpType::Shuffle).countText->text, "3");
  Press(PowerUpType::CupidArrow);
  EXPECT_FALSE(Controller().IsArmed());
}

// The hooks are static, so a round that ends while armed must clear them, or the next round's
// first chair tap would fire an old power-up.
TEST_F(PowerUps, RoundEndWhileArmedLeavesTheHooksEmptyAndTheStockUnspent) {
  StartPlain();
  Press(PowerUpType::Seal);
  Managers::Level::RoundController::Instance()->EndRound(false, true);
  RunFrames(120);
  EXPECT_EQ(Handlers(), 0u);
  EXPECT_EQ(PowerUpController::CupidsMatched.Count(), 0u);
  EXPECT_EQ(Stock(PowerUpType::Seal), 5);
}

// ---- Shuffle -----------------------------------------------------------------------------------

TEST_F(PowerUps, ShuffleSwapsEligibleMembersInPairsAndSpendsNoMove) {
  StartBoard({"fan_crimson", "fan_sky", "fan_lemon", "fan_mint", "fan_lilac",  //
              "fan_coral", "fan_navy", "fan_amber", "egg", "fan_plum"},
             {9});
  // Chair 0 becomes the selected member; with the egg on 8 and the frozen member on 9 that makes
  // three seats the shuffle must leave alone.
  Tap(0);  // the first pick never moves
  std::map<int, Person::MemberController*> before;
  for (int id = 0; id < 10; ++id) before[id] = MemberAt(id);
  const int moves = Manager().MoveCounter();
  Press(PowerUpType::Shuffle);
  // Seeded just before the tap that fires the shuffle, so the pairing is the same on every run.
  // The checks below name no particular pairing.
  world.SeedRandom(7);
  Tap(4);
  // Nothing is awaited here: the members are reseated, the charge spent and the lock list empty as
  // soon as the tap returns.
  EXPECT_FALSE(Controller().IsArmed());
  EXPECT_EQ(Stock(PowerUpType::Shuffle), 4);
  EXPECT_EQ(Manager().MoveCounter(), moves);
  EXPECT_TRUE(Manager().InteractivityLockerList.empty());
  EXPECT_EQ(MemberAt(0), before[0]) << "selected";
  EXPECT_EQ(MemberAt(8), before[8]) << "an egg";
  EXPECT_EQ(MemberAt(9), before[9]) << "frozen";
  // Seven eligible chairs: three pairs swap, one keeps its member.
  int kept = 0;
  std::vector<Person::MemberController*> moved, original;
  for (int id : {1, 2, 3, 4, 5, 6, 7}) {
    if (MemberAt(id) == before[id]) ++kept;
    moved.push_back(MemberAt(id));
    original.push_back(before[id]);
  }
  // Seven seats make 3 x 2 + 1, so exactly one is left over. More than one unchanged seat would
  // mean that a pair was skipped.
  EXPECT_EQ(kept, 1);
  // Sorting by address removes the seat order, so the comparison shows that no member was lost,
  // doubled or brought in from an excluded chair.
  std::sort(moved.begin(), moved.end());
  std::sort(original.begin(), original.end());
  EXPECT_EQ(moved, original) << "the same members, reseated among those chairs";
}

// ---- Cupid Arrow -------------------------------------------------------------------------------

TEST_F(PowerUps, CupidArrowTurnsThePlainMembersOfTheBlockAfterASecond) {
  // Chair 5 is a corner: its block is chairs 5, 6, 0 and 1; chair 0 is frozen.
  StartBoard({"fan_crimson", "heart_red", "fan_lemon", "fan_mint", "fan_lilac",  //
              "fan_coral", "egg", "fan_amber", "fan_forest", "fan_plum"},
             {0});
  // Confirms the starting state; otherwise the later check on chair 0 would not prove that ice
  // gives way.
  ASSERT_EQ(MemberAt(0)->Stat(), MemberStat::Frozen);
  Press(PowerUpType::CupidArrow);
  Tap(5);
  EXPECT_EQ(Stock(PowerUpType::CupidArrow), 4);
  EXPECT_TRUE(Controller().cupidParticleObject->ActiveSelf());
  // Sixty frames are 0.94 s, just short of the change; the ten after them bring it to 1.09 s.
  RunFrames(60);
  EXPECT_EQ(MemberAt(5)->Stat(), MemberStat::Default) << "nothing turns before 1 s";
  RunFrames(10);
  EXPECT_EQ(MemberAt(0)->Stat(), MemberStat::Cupid) << "a frozen plain member leaves its ice for a cupid";
  EXPECT_EQ(MemberAt(0)->ID(), -5);
  EXPECT_EQ(MemberAt(0)->OldID(), 0);
  EXPECT_EQ(MemberAt(5)->Stat(), MemberStat::Cupid);
  EXPECT_NE(MemberAt(6)->Stat(), MemberStat::Cupid) << "an egg";
  EXPECT_NE(MemberAt(1)->Stat(), MemberStat::Cupid) << "a heart";
  EXPECT_EQ(MemberAt(2)->Stat(), MemberStat::Default) << "outside the block";
  // Chairs 0 and 5 are listed; the egg and the heart were in the block but never entered the list.
  // CupidBookkeeping below works on this same list.
  EXPECT_EQ(Controller().cupidList.size(), 2u);
  // About 2.2 s after the tap in total, by which time the effect object must be switched off
  // again.
  RunFrames(70);
  EXPECT_FALSE(Controller().cupidParticleObject->ActiveSelf());
}

struct CupidCase {
  const char* name;
  int cupids;        // members of chairs 0.. turned cupid
  int staleEntries;  // listed members that are no longer cupids
  // True when the raised pair are the cupids of chairs 0 and 1, false for a plain pair outside the
  // list.
  bool matchTwoCupids;
  // Counts cupids beyond the raised pair, so it is never 1: a cupid left alone has no partner and
  // reverts.
  int cupidsLeft;
};

class CupidBookkeeping : public PowerUps, public testing::WithParamInterface<CupidCase> {};

// Fills the list by hand and raises the match hook, without a kiss or an armed power-up. The
// matched two and the entries that are no longer cupids drop out first, then a single remaining
// cupid turns plain. Three cupids less two leaves one, which reverts; four less two leaves two,
// which stay.
TEST_P(CupidBookkeeping, ALoneCupidRevertsAtTheNextMatch) {
  StartPlain();
  auto& list = Controller().cupidList;
  for (int id = 0; id < GetParam().cupids; ++id) {
    MemberAt(id)->SetMemberStat(MemberStat::Cupid);
    list.push_back(MemberAt(id));
  }
  // Taken from chair 10 on, clear of the cupids at the front. If such an entry were counted, the
  // list would seem to hold two and the lone cupid would be kept.
  for (int k = 0; k < GetParam().staleEntries; ++k) list.push_back(MemberAt(10 + k));  // plain members
  Person::MemberController* first = GetParam().matchTwoCupids ? MemberAt(0) : MemberAt(18);
  Person::MemberController* second = GetParam().matchTwoCupids ? MemberAt(1) : MemberAt(19);
  PowerUpController::CupidsMatched.Raise(first, second);
  int cupids = 0;
  // Skips chairs 0 and 1 when they are the raised pair, as the question is what becomes of the
  // others.
  for (int id = GetParam().matchTwoCupids ? 2 : 0; id < GetParam().cupids; ++id)
    if (MemberAt(id)->Stat() == MemberStat::Cupid) ++cupids;
  EXPECT_EQ(cupids, GetParam().cupidsLeft);
  // The list holds either two or more live cupids or nothing; a reverted cupid must not linger in
  // it.
  EXPECT_EQ(static_cast<int>(list.size()), GetParam().cupidsLeft > 1 ? GetParam().cupidsLeft : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CupidBookkeeping,
                         testing::Values(CupidCase{"ThreeTwoMatchedTheThirdReverts", 3, 0, true, 0},
                                         CupidCase{"OneAndAnUnrelatedMatchReverts", 1, 0, false, 0},
                                         CupidCase{"FourTwoMatchedNoneRevert", 4, 0, true, 2},
                                         CupidCase{"EmptyListNothingHappens", 0, 0, false, 0},
                                         CupidCase{"AStaleEntryDoesNotKeepALoneCupid", 1, 1, false, 0}),
                         [](const testing::TestParamInfo<CupidCase>& param) { return std::string(param.param.name); });

// ---- Seal --------------------------------------------------------------------------------------

class Seal : public PowerUps {
 protected:
  // A box beside plain couples, a frozen member on chair 2, a honey seat under a frozen member
  // on chair 3, and an egg on chair 9.
  void StartObstacles() {
    StartBoard({"box", "fan_sky", "fan_lemon", "fan_mint", "fan_plum",  //
                "fan_coral", "fan_navy", "fan_amber", "fan_forest", "egg"},
               {2, 3}, {3});
  }
};

// The tap disarms, spends the charge and launches the hammer at once, while the ice goes only when
// the hammer lands. Forty frames, about 0.63 s, are enough for the swing.
TEST_F(Seal, OnIceThawsAfterTheHammerAndSpendsOne) {
  StartObstacles();
  Press(PowerUpType::Seal);
  Tap(2);
  EXPECT_FALSE(Controller().IsArmed());
  EXPECT_EQ(Stock(PowerUpType::Seal), 4);
  EXPECT_EQ(Managers::Canvases::CanvasManager::InGame()->Hammers().size(), 1u);
  EXPECT_EQ(MemberAt(2)->Stat(), MemberStat::Frozen) << "the hammer is still in the air";
  RunFrames(40);
  EXPECT_EQ(MemberAt(2)->Stat(), MemberStat::Default);
  EXPECT_EQ(Button(PowerUpType::Seal).countText->text, "4");
}

// Chair 3 carries both honey and ice. One charge removes one layer, the honey first, so the member
// stays frozen.
TEST_F(Seal, OnHoneyClearsTheHoneyAndLeavesTheIce) {
  StartObstacles();
  Press(PowerUpType::Seal);
  Tap(3);
  RunFrames(40);
  EXPECT_EQ(ChairAt(3).GetChairType(), Managers::ChairType::Default);
  EXPECT_EQ(MemberAt(3)->Stat(), MemberStat::Frozen);
}

TEST_F(Seal, BreaksABoxUnderTokenFiveThenRefills) {
  StartObstacles();
  // Kept for its address alone. The box may be gone by the time of the comparison, so it must not
  // be dereferenced.
  Person::MemberController* box = MemberAt(0);
  Press(PowerUpType::Seal);
  Tap(0);
  // Half a second in, the hit has landed and its token is in the lock list.
  RunFrames(32);
  EXPECT_NE(std::find(Manager().InteractivityLockerList.begin(), Manager().InteractivityLockerList.end(),
                      LevelManager::kSealToken),
            Manager().InteractivityLockerList.end());
  RunFrames(200);
  EXPECT_NE(MemberAt(0), box) << "the box broke and the seat refilled";
  // The token must be taken out again once the refill is over, or the board would stay locked.
  EXPECT_TRUE(Manager().InteractivityLockerList.empty());
}

TEST_F(Seal, OnAnEggSpendsNothingAndStaysArmed) {
  StartObstacles();
  // A single charge lets the second tap show the stock reaching zero. The board is already
  // running, so the buttons need the explicit update.
  SetStocks(5, 5, 1);
  Controller().UpdatePowerUps();
  Press(PowerUpType::Seal);
  Tap(9);
  RunFrames(40);
  // An egg is no target: the tap gives a sound but no hammer and no cost, and the player can still
  // choose another chair.
  EXPECT_TRUE(Controller().IsArmed());
  EXPECT_EQ(Stock(PowerUpType::Seal), 1);
  EXPECT_TRUE(Managers::Canvases::CanvasManager::InGame()->Hammers().empty());
  const auto sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ClickObstacle"), sounds.end());
  Tap(2);  // the armed seal then thaws the ice: the stock reaches 0 and no lower
  RunFrames(40);
  EXPECT_EQ(Stock(PowerUpType::Seal), 0);
  // An emptied stock also switches the button off.
  EXPECT_FALSE(Button(PowerUpType::Seal).IsActive);
}

// The hit is decided at the tap but applied on landing, so the target has to be looked at again
// then. The charge stays spent although nothing is hit.
TEST_F(Seal, ATargetThatChangedDuringTheSwingIsLeftAlone) {
  StartObstacles();
  Press(PowerUpType::Seal);
  Tap(2);
  // Five frames are under a tenth of a second, so the hammer is still on its way.
  RunFrames(5);
  MemberAt(2)->SetMemberStat(MemberStat::Default);  // a cascade thawed it meanwhile
  // Moves the thawed member to chair 1, so both the state and the seat differ from what was aimed
  // at; the check below follows the member.
  ChairAt(2).SwapCharactersBetweenChairs(ChairAt(1));
  RunFrames(40);
  EXPECT_EQ(MemberAt(1)->Stat(), MemberStat::Default);
  EXPECT_TRUE(Manager().InteractivityLockerList.empty());
  EXPECT_EQ(Button(PowerUpType::Seal).countText->text, "4") << "the tiles still refresh";
}

}  // namespace
