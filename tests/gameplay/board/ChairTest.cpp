// Taps on chairs and the neighbour cascade a match sends through the board.
#include "gameplay/board/Chair.h"

#include <gtest/gtest.h>

#include "gameplay/features/EventManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Pointer.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::Chair;
using Managers::Mission::MissionType;
using Person::MemberController;
using Person::MemberStat;

// Matched reads the level-wide count, so each expected value below is the sum over all the
// MemberMatched routines a test has run, not the result of one seat.
class Cascade : public testing_support::BoardTest {
 protected:
  int Matched() const { return Managers::Level::LevelManager::Instance()->MatchedCharacterCount(); }
};

TEST_F(Cascade, CoupleSideBySideSkipEachOther) {
  // pearl, couple, couple, pearl: each pick's cascade reaches only its own pearl.
  BuildSeated(testing_support::Board(4, {"pearl", "fan_crimson", "fan_crimson", "pearl"}));
  CountReports();
  // Both picks are flagged before either routine runs, since each cascade has to recognise the
  // other pick as a selected member and leave it alone.
  MemberAt(1)->SetIsSelected(true);
  MemberAt(2)->SetIsSelected(true);
  // RunToEnd finishes one seat's routine before the next starts, so the two cascades never
  // interleave.
  RunToEnd(ChairAt(2).MemberMatched());
  RunToEnd(ChairAt(1).MemberMatched());
  EXPECT_EQ(Reported(MissionType::Pearl), 2);
  // Only the two picks are in this count. The pearls show up as mission reports but do not add to
  // it.
  EXPECT_EQ(Matched(), 2);
  // Neither a pearl nor the other pick is recorded as a candidate for falling in love, so both
  // lists stay empty.
  EXPECT_TRUE(ChairAt(1).FallInLoveChanceChairs().empty());
  EXPECT_TRUE(ChairAt(2).FallInLoveChanceChairs().empty());
}

// With three columns, chairs 0 to 2 are the front row and chair 3 sits behind chair 0. Only chair
// 1's routine is started, so whatever happens on chairs 0, 2 and 3 comes from the cascade.
TEST_F(Cascade, ChainMatchesAMemberInLoveDepthFirst) {
  // Front row: lover, couple member, box; behind the lover a pearl. The lover's own cascade (the
  // pearl) runs before the matched member's next neighbour (the box).
  BuildSeated(testing_support::Board(3, {"fan_sky", "fan_crimson", "box", "pearl", "fan_snow", "fan_snow"}));
  CountReports();
  MemberAt(0)->SetMemberStat(MemberStat::FallInLove);
  // It fell in love in an earlier attempt: a new match starts with a new list.
  Managers::Level::LevelManager::Instance()->inCycleMembers.clear();
  (void)Sounds();
  RunToEnd(ChairAt(1).MemberMatched());
  // The sounds give the order of the visits. Pearl before Box means that chair 0's neighbours were
  // finished before chair 1 went on to chair 2; a breadth-first walk would swap the two.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"KissHornyCorrect", "Pearl", "Box"}));
  // The count is made of chair 1's member and the lover; the pearl and the box add nothing.
  EXPECT_EQ(Matched(), 2);
  EXPECT_EQ(MemberAt(0), nullptr);
}

TEST_F(Cascade, HeartBurstByOnePickIsSkippedByTheOther) {
  BuildSeated(testing_support::Board(3, {"fan_crimson", "heart_red", "fan_crimson"}));
  CountReports();
  MemberAt(0)->SetIsSelected(true);
  MemberAt(2)->SetIsSelected(true);
  RunToEnd(ChairAt(2).MemberMatched());
  RunToEnd(ChairAt(0).MemberMatched());
  // The heart on chair 1 borders both picks. Chair 2's cascade bursts it, and chair 0's must then
  // pass over it, or the report would read 2.
  EXPECT_EQ(Reported(MissionType::Heart, Person::MemberColor::Red), 1);
  // Unlike a pearl or a box, a burst heart is counted as matched: two picks and one heart make 3.
  EXPECT_EQ(Matched(), 3);
}

TEST_F(Cascade, HoneyBurstsThenTheMemberLeaves) {
  // Board's optional lists hold chair indices: the third argument puts snow on seats, the fourth
  // honey. Here only chair 0 has honey.
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_snow"}, {}, {0}));
  CountReports();
  ASSERT_EQ(ChairAt(0).GetChairType(), Managers::ChairType::Honey);
  // The routine is started rather than run to its end, so the state between its two waits can be
  // checked frame by frame.
  const engine::RoutineHandle match = owner->StartRoutine(ChairAt(0).MemberMatched());
  // A frame lasts 1/64 s, so 19 frames are about 0.297 s, just short of the wait, and the 20th
  // passes it at 0.3125 s.
  RunFrames(19);  // 0.3 s is 19.2 frames
  EXPECT_EQ(Reported(MissionType::Honey), 0);
  RunFrames(1);
  EXPECT_EQ(Reported(MissionType::Honey), 1);
  EXPECT_FALSE(ChairAt(0).honey->ActiveSelf());
  // The honey is gone but the member is still seated: the burst and the leaving are separate
  // steps.
  EXPECT_NE(MemberAt(0), nullptr);
  // 0.05 s is 3.2 frames, so the wait is over on the fourth.
  RunFrames(4);  // then 0.05 s
  EXPECT_EQ(MemberAt(0), nullptr);
  EXPECT_FALSE(owner->IsRoutineRunning(match));
  // Once the honey has burst, the seat reports itself as an ordinary one.
  EXPECT_EQ(ChairAt(0).GetChairType(), Managers::ChairType::Default);
}

TEST_F(Cascade, NeighboursBecomeCandidatesAndFallInLoveOnce) {
  // A member between the two picks of a couple is recorded by both seats; it falls in love once.
  BuildSeated(testing_support::Board(3, {"fan_crimson", "fan_sky", "fan_crimson"}));
  MemberAt(0)->SetIsSelected(true);
  MemberAt(2)->SetIsSelected(true);
  RunToEnd(ChairAt(2).MemberMatched());
  RunToEnd(ChairAt(0).MemberMatched());
  ASSERT_EQ(ChairAt(2).FallInLoveChanceChairs().size(), 1u);
  // The direction is seen from the seat that holds the list, so the same member on chair 1 lies to
  // the left of chair 2 and to the right of chair 0.
  EXPECT_EQ(ChairAt(2).FallInLoveChanceChairs()[0].Direction, Managers::Direction::Left);
  EXPECT_EQ(ChairAt(0).FallInLoveChanceChairs()[0].Direction, Managers::Direction::Right);
  (void)Sounds();
  RunToEnd(ChairAt(2).MakeFallInLove());
  // Chair 0 still lists the member that chair 2 has just turned. This second call must notice that
  // and do nothing, or the sound below would be logged twice.
  RunToEnd(ChairAt(0).MakeFallInLove());
  EXPECT_EQ(MemberAt(1)->Stat(), MemberStat::FallInLove);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"TurnFallInLove"}));
  EXPECT_EQ(MemberAt(1)->GetMember()->animator->GetInteger(Person::Member::FallInLoveType), 3);
  EXPECT_TRUE(MemberAt(1)->doubleRewardObject->ActiveSelf());
  // Candidates are used up by the call, so a repeated call would find nothing to turn.
  EXPECT_TRUE(ChairAt(2).FallInLoveChanceChairs().empty());
}

TEST_F(Cascade, LockedFallInLoveLeavesEveryoneAsTheyAre) {
  Managers::Level::LevelData level;
  level.lockFallInLove = true;
  // The level data is a local passed by address, so the last line withdraws it before it goes out
  // of scope. The checks in between are EXPECT because a failing ASSERT would return early and
  // skip that line.
  Managers::Level::LevelManager::Instance()->SetInstantLevelData(&level);
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_sky"}));
  MemberAt(0)->SetIsSelected(true);
  RunToEnd(ChairAt(0).MemberMatched());
  RunToEnd(ChairAt(0).MakeFallInLove());
  EXPECT_EQ(MemberAt(1)->Stat(), MemberStat::Default);
  EXPECT_EQ(ChairAt(0).FallInLoveChanceChairs().size(), 1u) << "the candidates stay until the seat is reset";
  Managers::Level::LevelManager::Instance()->SetInstantLevelData(nullptr);
}

class Taps : public testing_support::BoardTest {
 protected:
  Taps() {
    Managers::LevelEvent::EventManager::OnMemberSelect.Add(
        engine::Callback<MemberController*>::Bind(this, 0, [this](MemberController* m) { selected.push_back(m); }));
    Managers::LevelEvent::EventManager::OnUnSelection.Add(
        engine::Callback<Chair*>::Bind(this, 1, [this](Chair* c) { unselected.push_back(c); }));
  }
  // The tap enters through the pointer handlers of the chair's object, so the tests cover the way
  // from the touch to the event instead of calling a chair method directly.
  void Tap(int chairID) { engine::PointerHandlers::Tap(ChairAt(chairID).GetObject()); }
  std::vector<MemberController*> selected;
  std::vector<Chair*> unselected;
};

TEST_F(Taps, TouchableMemberIsOfferedForSelection) {
  BuildSeated(testing_support::Board(2, {"fan_crimson", "fan_sky"}));
  Tap(1);
  EXPECT_EQ(selected, (std::vector<MemberController*>{MemberAt(1)}));
  // A tap only offers the member through the event. The test sets the flag itself, and it is this
  // flag that makes the second tap an unselection.
  MemberAt(1)->SetIsSelected(true);
  Tap(1);
  EXPECT_EQ(unselected, (std::vector<Chair*>{&ChairAt(1)}));
}

TEST_F(Taps, UntouchableMembersOnlyMakeASound) {
  BuildSeated(testing_support::Board(3, {"fan_crimson", "box", "fan_sky"}, {0}));
  Tap(0);
  Tap(1);
  EXPECT_TRUE(selected.empty());
  // Each refused tap logs a common sound and then one for the obstacle: SelectSnow for the snow on
  // chair 0, Blob for the box on chair 1.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"ClickObstacle", "SelectSnow", "ClickObstacle", "Blob"}));
}

TEST_F(Taps, LocksAndEmptySeatsIgnoreTheTap) {
  BuildSeated(testing_support::Board(3, {"fan_crimson", "", "fan_sky"}));
  Tap(1);
  auto* level = Managers::Level::LevelManager::Instance();
  level->AddLock(Managers::Level::LevelManager::kRefillToken);
  Tap(0);
  // The lock is lifted before the last tap, so that tap is stopped by the tutorial flag alone.
  level->RemoveLock(Managers::Level::LevelManager::kRefillToken);
  world.FindFirst<Managers::Level::Tutorial::TutorialManager>()->InteractivityLockedByTutorial = true;
  Tap(2);
  EXPECT_TRUE(selected.empty());
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(Taps, ArmedPowerUpsTakeTheirTaps) {
  BuildSeated(testing_support::Board(3, {"fan_crimson", "box", "fan_sky"}, {}, {2}));
  std::vector<Chair*> sealed, clicked;
  // No power-up is used here; having a subscriber on one of these events is what counts as armed,
  // so the order of the Add calls and the taps matters.
  auto& seal = Managers::PowerUp::PowerUpController::UnTouchableChairClick;
  auto& click = Managers::PowerUp::PowerUpController::ChairClick;
  click.Add(engine::Callback<Chair*>::Bind(this, 2, [&](Chair* c) { clicked.push_back(c); }));
  Tap(2);  // a honey seat with Cupid Arrow armed goes to the Cupid Arrow
  seal.Add(engine::Callback<Chair*>::Bind(this, 3, [&](Chair* c) { sealed.push_back(c); }));
  Tap(1);  // an untouchable member goes to the seal
  Tap(2);  // with the seal armed, a honey seat goes to it
  Tap(0);
  // Chair 2 is in both lists because the seal was armed between its two taps. Chair 0, touchable
  // and without honey, goes to ChairClick even with both armed.
  EXPECT_EQ(clicked, (std::vector<Chair*>{&ChairAt(2), &ChairAt(0)}));
  EXPECT_EQ(sealed, (std::vector<Chair*>{&ChairAt(1), &ChairAt(2)}));
  EXPECT_TRUE(selected.empty());
}

}  // namespace
