// The match routine from a tap to the move it spends, and what a round's end does to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/DataManager.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/storage/DataFolder.h"
#include "screens/CanvasManager.h"
#include "screens/EndLevelCanvasController.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Managers::Level::LevelManager;
using Managers::Mission::MissionType;
using Person::MemberStat;

// Drives the match routine through taps on chairs and checks what a match, a mismatch or a round's
// end leaves behind in the LevelManager. Taps fill the two selection slots, the second pick starts
// an attempt, and RunFrames carries its delayed steps forward at 64 frames a second, so the place
// of a check between two RunFrames calls is part of what it proves. MatchFlow supplies a shared
// board of four couples; LastMoveTest adds a save in a temporary folder for the tests that touch
// gold. A level starts locked, so taps have to wait until the intro has let go.
class MatchFlow : public testing_support::PlayTest {
 protected:
  // Four couples in two rows; the goals need more than this test plays.
  void StartFourCouples(std::vector<Managers::Mission::MissionData> goals = {Goal(MissionType::Kiss, 50)}) {
    // Chairs 0 to 3 are the front row and 4 to 7 sit behind them. The second row mirrors the
    // first, so chair 0 pairs with 7, 1 with 6, 2 with 5 and 3 with 4; tapping 0 and 1 is a
    // mismatch.
    auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                            "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
    round.missions = std::move(goals);
    StartLevel({round});
    (void)Sounds();
  }
  // Null while the slot is empty. The first pick goes to slot 1, not slot 0, so a waiting pick is
  // looked for with Slot(1).
  Person::MemberController* Slot(std::size_t index) { return Manager().rooms[index]->SelectedMemberController(); }
};

TEST_F(MatchFlow, IntroHoldsTokenFourUntilHalfASecondAfterTheLastSeatFills) {
  auto round = testing_support::Board(2, {"fan_crimson", "fan_crimson"});
  round.missions = {Goal(MissionType::Kiss, 10)};
  level.rounds = {round};
  level.moveCount = 20;
  // Calls the manager directly, because the fixture's StartLevel runs the intro to its end and the
  // lock would already be gone.
  Manager().StartLevel(level);
  EXPECT_EQ(Manager().InteractivityLockerList, (std::vector<int>{LevelManager::kRoundIntroToken}));
  int frames = 0;
  // The cap of 1000 frames turns a lock that is not released into a failed check instead of an
  // endless loop. The expected sum is 1.85 s, about 118 frames, with 4 frames of slack.
  while (Manager().IsInteractivityLocked() && frames < 1000) {
    RunFrames(1);
    ++frames;
  }
  // The opening text's pop-up (0.25 s), the camera's reset time (1 s), two glides 0.05 s apart
  // and 0.5 s.
  EXPECT_NEAR(frames / 64.0, 0.25 + 1.0 + 2 * 0.05 + 0.5, 4.0 / 64);
  const auto sounds = Sounds();
  EXPECT_EQ(sounds.back(), "LevelStart");
}

TEST_F(MatchFlow, CoupleIsMatchedReportedAndCostsOneMove) {
  StartFourCouples();
  // Taken before the match, since chair 4 is directly behind chair 0 and its member changes seats
  // once chair 0 is empty.
  Person::MemberController* above = MemberAt(4);
  Tap(0);
  EXPECT_EQ(Slot(1), MemberAt(0)) << "the first pick waits in slot 1";
  Tap(7);
  EXPECT_EQ(Slot(0), nullptr) << "the match routine empties both slots at once";
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(Manager().InteractivityLockerList, (std::vector<int>{LevelManager::kMatchToken}));
  RunFrames(120);
  EXPECT_EQ(MemberAt(0), above) << "the member behind slid into the emptied seat";
  // Both members of the couple count towards the goal, so one match takes it from 50 to 48, while
  // the move counter drops by one, from 20 to 19.
  EXPECT_EQ(Managers::Mission::MissionManager::Instance()->MissionOnPlay[0].Counter(), 48);
  EXPECT_EQ(Manager().MoveCounter(), 19);
  EXPECT_TRUE(Manager().InteractivityLockerList.empty());
  EXPECT_EQ(Manager().MatchedCharacterCount(), 0);
}

TEST_F(MatchFlow, MismatchCostsAMoveAndHandsBothPicksBack) {
  StartFourCouples();
  Tap(0);
  Tap(1);
  RunFrames(40);
  EXPECT_EQ(Manager().MoveCounter(), 19);
  EXPECT_FALSE(MemberAt(0)->IsSelected());
  EXPECT_FALSE(MemberAt(1)->IsSelected());
  // A mismatch removes nobody: the member is still active in its seat and can be picked again.
  EXPECT_TRUE(MemberAt(0)->GetMember()->GetObject().ActiveSelf());
  const auto sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Wrong"), sounds.end());
}

// The wrong pair is told on the two members themselves, in the stands: each shakes and wears the
// cross for a moment; no other member does.
TEST_F(MatchFlow, AWrongPairShowsItsCrossOnBothMembersForAMoment) {
  StartFourCouples();
  // A mark that was not found and a mark that is hidden both read as unmarked, so the check does
  // not depend on whether the cross is removed or switched off afterwards.
  const auto marked = [&](int chair) {
    const engine::Transform* mark = MemberAt(chair)->GetTransform().Find(Managers::EffectManager::kWrongMarkName);
    return mark && mark->Object().ActiveInHierarchy();
  };
  Tap(0);
  Tap(1);
  RunFrames(2);
  EXPECT_TRUE(marked(0));
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(2));
  EXPECT_NE(MemberAt(0)->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0})) << "it shakes";
  RunFrames(60);  // 0.94 s
  EXPECT_FALSE(marked(0));
  EXPECT_FALSE(marked(1));
}

TEST_F(MatchFlow, APickMadeDuringTheMismatchIsDroppedAgain) {
  StartFourCouples();
  Tap(0);
  Tap(1);
  // Ten frames are 0.16 s, inside the 0.3 s wait; the 15 frames after the new pick bring the total
  // to 25, or 0.39 s, which is past it. The pick is therefore accepted first and cleared when the
  // feedback comes.
  RunFrames(10);  // the mismatch has let go of the lock; its wrong feedback waits 0.3 s
  Tap(2);
  EXPECT_EQ(Slot(1), MemberAt(2));
  RunFrames(15);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_FALSE(MemberAt(2)->IsSelected());
}

TEST_F(MatchFlow, TappingTheFirstPickOrTheMonitorUnselects) {
  StartFourCouples();
  Tap(0);
  Tap(0);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_FALSE(MemberAt(0)->IsSelected());
  Tap(3);
  // The lock is put on by hand after the pick, so that clearing the slot shows the monitor's tap
  // works while the board is locked.
  Manager().AddLock(LevelManager::kRefillToken);
  engine::PointerHandlers::Tap(Manager().monitorKissController->GetObject());
  EXPECT_EQ(Slot(1), nullptr) << "the monitor is not subject to the lock";
  Manager().RemoveLock(LevelManager::kRefillToken);
}

TEST_F(MatchFlow, WinningInsideTheMatchSpendsNoMoveAndRefillsNothing) {
  // One couple counts as two kisses, so this goal is met by the first match, before the routine
  // gets to spending the move. The counter therefore stays at 20.
  StartFourCouples({Goal(MissionType::Kiss, 2)});
  Tap(0);
  Tap(7);
  RunFrames(40);
  EXPECT_TRUE(Managers::Level::RoundController::Instance()->IsRoundCompleted());
  EXPECT_EQ(Manager().MoveCounter(), 20);
  RunFrames(200);
  EXPECT_FALSE(Manager().InLevel()) << "the level's one round was won";
  EXPECT_TRUE(Manager().IsSuccess());
}

TEST_F(MatchFlow, LoversOfTheLastAttemptGoBackAndTheListsDoNotOutliveTheRound) {
  StartFourCouples();
  Tap(0);
  Tap(7);
  RunFrames(60);
  // Has to stop the test when it fails, because front() on an empty list is undefined. The pointer
  // is kept since the list itself is cleared by the next attempt.
  ASSERT_FALSE(Manager().fallInLovesOnMove.empty()) << "the neighbours fell in love";
  Person::MemberController* lover = Manager().fallInLovesOnMove.front();
  Tap(2);
  Tap(3);  // a mismatch ends the love of the last attempt
  RunFrames(5);
  EXPECT_EQ(lover->Stat(), MemberStat::Default);
  EXPECT_TRUE(Manager().fallInLovesOnMove.empty());
}

TEST_F(MatchFlow, RoundEndClearsTheWaitingPickAndTheLoveLists) {
  StartFourCouples();
  Tap(0);
  Tap(7);
  RunFrames(60);
  Tap(1);  // a first pick waits
  // Pushed by hand so the list surely holds something for the round's end to clear, whatever the
  // match before it left there.
  Manager().fallInLovesOnMove.push_back(MemberAt(2));
  auto* round = Managers::Level::RoundController::Instance();
  round->EndRound(false, true);
  // No frame runs between EndRound and these checks, so the clearing has to happen inside the call
  // itself.
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_TRUE(Manager().fallInLovesOnMove.empty());
  EXPECT_TRUE(Manager().inCycleMembers.empty());
}

TEST_F(MatchFlow, EndingARoundTwiceDoesNothingTheSecondTime) {
  auto round = testing_support::Board(2, {"fan_crimson", "fan_sky"});
  round.missions = {Goal(MissionType::Kiss, 10)};
  // Two rounds, so that the level is still in play after the first one ends. If the second call
  // also counted, it would end round 2 and the level with it, or push the counter past 2.
  StartLevel({round, round});
  auto* roundController = Managers::Level::RoundController::Instance();
  roundController->EndRound(true, false);
  roundController->EndRound(true, false);
  RunFrames(60);
  EXPECT_TRUE(Manager().InLevel());
  EXPECT_EQ(Manager().RoundCounter(), 2) << "one round was skipped ahead, not two";
}

TEST_F(MatchFlow, EndingARoundDuringItsIntroStopsTheIntro) {
  auto round = testing_support::Board(2, {"fan_crimson", "fan_sky"});
  round.missions = {Goal(MissionType::Kiss, 10)};
  level.rounds = {round};
  level.moveCount = 20;
  Manager().StartLevel(level);
  // Ten frames are 0.16 s, well within the intro of about 1.85 s. The 400 frames after the round's
  // end are 6.25 s, long enough for a surviving intro to have played its sound.
  RunFrames(10);
  Managers::Level::RoundController::Instance()->EndRound(false, true);
  RunFrames(400);
  const auto sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "LevelStart"), 0) << "the intro never finished";
  EXPECT_FALSE(Manager().InLevel());
}

TEST_F(MatchFlow, OutOfMovesOpensTheEndOfLevelScreenAsAFailure) {
  auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                          "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
  round.missions = {Goal(MissionType::Kiss, 50)};
  // With a single move, the mismatch below brings the counter from 1 to 0 and the level is lost.
  StartLevel({round}, 1);
  Tap(0);
  Tap(1);
  RunFrames(40);
  EXPECT_EQ(Manager().MoveCounter(), 0);
  EXPECT_FALSE(Manager().IsSuccess());
  const auto open = Managers::Canvases::CanvasManager::Instance()->OpenCanvases();
  EXPECT_EQ(open, (std::vector<Managers::Canvases::CanvasType>{Managers::Canvases::CanvasType::EndLevel}));
  // Moves granted after the loss start from 0, giving 5, and mark the level as having had extra
  // help through ExtraHealed.
  Manager().IncreaseMove(5);
  EXPECT_TRUE(Manager().ExtraHealed());
  EXPECT_EQ(Manager().MoveCounter(), 5);
}

// With the last move spent, the board may still be settling before the end-of-level screen opens:
// no lock is held then, but no tap is taken either, or a move would be spent below 0.
TEST_F(MatchFlow, NoTapIsTakenWhileTheBoardSettlesAfterTheLastMove) {
  auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                          "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
  round.missions = {Goal(MissionType::Kiss, 50)};
  StartLevel({round}, 1);
  MemberAt(5)->MemberGoesToChair(3.0f, false);  // a member still on its way to its seat
  Tap(0);
  Tap(1);
  RunFrames(40);
  ASSERT_EQ(Manager().MoveCounter(), 0);
  // Rules out the lock as the reason the next taps are refused: what must stop them is the spent
  // move counter. Chairs 0 and 7 would match, and an accepted attempt would take the counter to
  // -1.
  ASSERT_FALSE(Manager().IsInteractivityLocked());
  Tap(0);
  Tap(7);
  RunFrames(300);
  EXPECT_EQ(Manager().MoveCounter(), 0) << "no attempt after the last";
  EXPECT_EQ(Managers::Canvases::CanvasManager::Instance()->OpenCanvases(),
            (std::vector<Managers::Canvases::CanvasType>{Managers::Canvases::CanvasType::EndLevel}));
}

// The last move matches the front couple; the eggs behind drop into the emptied seats and one
// hatches after the move is spent, which wins the level. Until the board has settled the player
// may not be told the moves ran out, and once the level is won the offer of moves does nothing.
class LastMoveTest : public MatchFlow {
 protected:
  // The folder member is built before this body runs, so the storage path already points at it
  // when the DataManager is created.
  LastMoveTest() {
    storage::SetPersistentDataPath(folder.Path());
    world.Batch([&] { world.CreateObject("DataManager").AddComponent<Managers::Data::DataManager>(); });
  }
  ~LastMoveTest() override { storage::SetPersistentDataPath(""); }

  // The EndLevel canvas alone does not tell a loss from a win, so IsSuccess is asked as well. The
  // managers are reached through Instance() because the fixture's Manager() is not const.
  [[nodiscard]] bool FailureScreenOpen() const {
    const auto open = Managers::Canvases::CanvasManager::Instance()->OpenCanvases();
    return std::find(open.begin(), open.end(), Managers::Canvases::CanvasType::EndLevel) != open.end() &&
           !Managers::Level::LevelManager::Instance()->IsSuccess();
  }

  testing_support::TempFolder folder;
};

TEST_F(LastMoveTest, TheFailureScreenWaitsForTheBoardAndNeverOpensOverAWin) {
  // Two seats to a row: the couple is in front and the eggs are behind. The one move goes to the
  // match, and the goal of one egg is met later, when the board moves up.
  auto round = testing_support::Board(2, {"fan_crimson", "fan_crimson", "egg", "egg"});
  round.missions = {Goal(MissionType::Egg, 1)};
  StartLevel({round}, 1);
  Tap(0);
  Tap(1);
  bool failureShown = false;
  // Looks after each single frame, because a failure screen that opened and closed again would be
  // missed by a check at the end. The loop stops when the level leaves play, or after 600 frames.
  for (int frame = 0; frame < 600 && Manager().InLevel(); ++frame) {
    RunFrames(1);
    failureShown = failureShown || FailureScreenOpen();
  }
  EXPECT_FALSE(failureShown) << "the hatch that won the level was still to come";
  EXPECT_FALSE(Manager().InLevel());
  EXPECT_TRUE(Manager().IsSuccess());

  auto& save = *Managers::Data::DataManager::Instance()->UserData();
  // Enough gold for the purchase, which costs 150 in the next test, so an unchanged 500 means the
  // button did nothing rather than that the player could not pay.
  save.SetGoldAmount(500);
  Managers::Canvases::CanvasManager::Instance()->endLevelCanvasController->ExtraMoveWithGoldButtonPress();
  EXPECT_EQ(save.GoldAmount(), 500) << "no level is left to add moves to";
  EXPECT_EQ(Manager().MoveCounter(), 0);
  Managers::Canvases::CanvasManager::Instance()->endLevelCanvasController->ExtraHealthGoldButtonPress();
  EXPECT_EQ(save.GoldAmount(), 500) << "no lost level is left to buy lives for";
  EXPECT_FALSE(Manager().IsImmune()) << "nor is the next level made free to lose";
}

TEST_F(LastMoveTest, TheOfferOfMovesActsWhileItsLevelIsInPlay) {
  auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                          "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
  round.missions = {Goal(MissionType::Kiss, 50)};
  StartLevel({round}, 1);
  Tap(0);
  Tap(1);
  RunFrames(40);
  ASSERT_TRUE(FailureScreenOpen());
  auto& save = *Managers::Data::DataManager::Instance()->UserData();
  save.SetGoldAmount(500);
  Managers::Canvases::CanvasManager::Instance()->endLevelCanvasController->ExtraMoveWithGoldButtonPress();
  // The offer takes 150 gold, 500 to 350, and adds five moves to the 0 that were left.
  EXPECT_EQ(save.GoldAmount(), 350);
  EXPECT_EQ(Manager().MoveCounter(), 5);
  EXPECT_TRUE(Manager().InLevel());
}

}  // namespace
