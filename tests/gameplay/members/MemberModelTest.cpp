// The member model's animations, the glide into a seat with the egg hatch, the fall to lower
// seats, and the ring shake around a tap.
#include "gameplay/members/Member.h"

#include <gtest/gtest.h>

#include "gameplay/board/EffectManager.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/members/CoupleId.h"
#include "gameplay/members/MemberController.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::Direction;
using Managers::Level::LevelManager;
using Managers::Mission::MissionType;
using Person::Member;

// Model() follows MemberAt without a null check, so a test may use it only for a seat whose member
// is still there.
class MemberModel : public testing_support::BoardTest {
 protected:
  Member& Model(int chairID) { return *MemberAt(chairID)->GetMember(); }
};

struct LoveCase {
  Direction direction;
  int type;
};

class FallInLoveAnimation : public MemberModel, public testing::WithParamInterface<LoveCase> {};

// No frame runs between the call and the checks. That matters for the trigger, since an animator
// uses a trigger up as soon as it takes the transition.
TEST_P(FallInLoveAnimation, PicksTheClipByDirection) {
  BuildSeated(testing_support::Board(1, {"fan_sky"}));
  Model(0).TriggerFallInLoveAnimation(GetParam().direction);
  EXPECT_EQ(Model(0).animator->GetInteger(Member::FallInLoveType), GetParam().type);
  EXPECT_TRUE(Model(0).animator->IsTriggerSet(Member::FallInLove));
}

// Lower, Right and Left each have a clip of their own. Upper shares type 0 with the two diagonals
// tried here, so a diagonal plays the same clip as Upper.
INSTANTIATE_TEST_SUITE_P(Directions, FallInLoveAnimation,
                         testing::Values(LoveCase{Direction::Lower, 2}, LoveCase{Direction::Right, 1},
                                         LoveCase{Direction::Left, 3}, LoveCase{Direction::Upper, 0},
                                         LoveCase{Direction::UpperRight, 0}, LoveCase{Direction::LowerLeft, 0}));

// Turning into a cupid swaps ID() for the shared cupid id and keeps the member's own couple in
// OldID(), from which Default restores it. The model is swapped along with the id, there and back.
TEST_F(MemberModel, ACupidMatchesUnderTheCupidCoupleIdUntilItTurnsBack) {
  BuildSeated(testing_support::Board(2, {"fan_sky", "fan_sky"}));
  Person::MemberController& member = *MemberAt(0);
  const int couple = member.ID();
  // Without this the checks below could pass for a member that had the cupid id from the start.
  ASSERT_NE(couple, Person::kCupidCoupleId);
  member.SetMemberStat(Person::MemberStat::Cupid);
  EXPECT_EQ(member.ID(), Person::kCupidCoupleId);
  EXPECT_EQ(member.OldID(), couple);
  EXPECT_EQ(member.GetMember()->GetObject().Name(), "cupid");
  member.SetMemberStat(Person::MemberStat::Default);
  EXPECT_EQ(member.ID(), couple);
  EXPECT_EQ(member.GetMember()->GetObject().Name(), "fan_sky");
}

// The argument is the number of hits left: 2 and 1 crack the box and return at once, 0 breaks it
// and waits for the clip. RunToEnd gives the frames a routine took, at 64 to the second. A number
// outside 0 to 2, such as 7, sets no box trigger and costs no frame.
TEST_F(MemberModel, BoxHitsCrackTwiceThenBreakWithATimedWait) {
  BuildSeated(testing_support::Board(1, {"box"}));
  Member& box = Model(0);
  EXPECT_EQ(RunToEnd(box.SetBoxAnimation(2)), 0);
  EXPECT_EQ(RunToEnd(box.SetBoxAnimation(1)), 0);
  EXPECT_EQ(RunToEnd(box.SetBoxAnimation(0)), 64) << "1 s at multiplier 1";
  EXPECT_EQ(RunToEnd(box.SetBoxAnimation(7)), 0);
  std::vector<std::string> hits;
  // The log holds each trigger the animator was ever given, so only names that begin with "box"
  // are compared, in the order they were set.
  for (const std::string& trigger : box.animator->TriggerLog())
    if (trigger.rfind("box", 0) == 0) hits.push_back(trigger);
  EXPECT_EQ(hits, (std::vector<std::string>{"boxBreak1", "boxBreak2", "boxBreak"}));
  EXPECT_EQ(box.animator->Speed(), 1.0f);
}

TEST_F(MemberModel, HatchHoldsTokenOneAtTheRaisedSpeed) {
  // A member below keeps the egg from hatching by itself when it lands.
  BuildSeated(testing_support::Board(1, {"fan_snow", "egg"}));
  auto* level = LevelManager::Instance();
  // The hatch adds this step to the multiplier of 1 as it starts, so it has to be set before the
  // routine is made: 1 + 0.5 gives the 1.5 checked below.
  level->animatorMultiplierStep = 0.5f;
  Member& egg = Model(1);
  // StartRoutine runs the routine up to its first wait, so the token, the speed and the sound can
  // be checked before a single frame has passed.
  const engine::RoutineHandle hatch = owner->StartRoutine(egg.Fetching());
  EXPECT_EQ(level->InteractivityLockerList, (std::vector<int>{LevelManager::kEggHatchToken}))
      << "the hatch starts at once";
  EXPECT_FLOAT_EQ(egg.animator->Speed(), 1.5f);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"BirdFly"}));
  RunFrames(42);
  EXPECT_TRUE(owner->IsRoutineRunning(hatch));
  RunFrames(1);  // 1/1.5 s is 42.7 frames
  EXPECT_FALSE(owner->IsRoutineRunning(hatch));
  EXPECT_TRUE(level->InteractivityLockerList.empty());
}

TEST_F(MemberModel, FastGameHatchTakesNoToken) {
  world.FindFirst<Managers::DebugManager>()->FastGame = true;
  BuildSeated(testing_support::Board(1, {"fan_snow", "egg"}));
  RunToEnd(Model(1).Fetching());
  EXPECT_TRUE(LevelManager::Instance()->InteractivityLockerList.empty());
}

// The loops are counted per model, as routines it owns. A heart never gets one.
TEST_F(MemberModel, OnlyOrdinaryMembersBlinkAndEachIdleCallAddsALoop) {
  BuildSeated(testing_support::Board(2, {"fan_sky", "heart_red"}));
  RunFrames(100);  // past every idle delay
  const auto loops = [&](int chairID) { return world.Routines().RunningCount(&Model(chairID)); };
  EXPECT_EQ(loops(0), 1u);
  EXPECT_EQ(loops(1), 0u);
  // A second call does not stop the loop of the first: the count goes from 1 to 2. Code that wants
  // a single loop must therefore ask for it once.
  Model(0).SetRandomIdleAnimation(true);
  RunFrames(100);
  EXPECT_EQ(loops(0), 2u);
}

// The position goes back to zero and the scale to the member's own, while the new kind is turned
// by -30 degrees about y. The angle reads back as 330, and only nearly so, as it is worked out
// from the stored rotation.
TEST_F(MemberModel, ResetRotationsTurnsTheNewKindAside) {
  BuildSeated(testing_support::Board(1, {"fan_sky"}));
  Member& member = Model(0);
  member.isNewSystem = true;
  member.GetTransform().SetLocalPosition({1, 2, 3});
  member.ResetRotations();
  EXPECT_EQ(member.GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_NEAR(member.GetTransform().LocalEulerAngles().y, 330, 1e-3f);
  EXPECT_FLOAT_EQ(member.GetTransform().LocalScale().x, member.scale);
}

class Glide : public testing_support::BoardTest {};

TEST_F(Glide, EndsExactlyOnTheSeatAndANewGlideReplacesTheOld) {
  Build(testing_support::Board(1, {"fan_sky"}));
  Person::MemberController* member = MemberAt(0);
  member->MemberGoesToChair(Person::MemberController::kDropSeconds, false);
  RunFrames(10);
  // The second call comes while the first glide is under way. Were the old routine left running,
  // two would move the same transform and the count below would be 2.
  member->MemberGoesToChair(Person::MemberController::kDropSeconds, false);
  EXPECT_EQ(world.Routines().RunningCount(member), 1u);
  // Counted from the restart, not from the first call: 33 frames are about 0.52 s and cover the
  // whole second drop. The position is local to the seat, so exactly zero means no rest of the
  // glide is left over.
  RunFrames(33);
  EXPECT_EQ(member->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(member->animator->IsTriggerSet(Person::MemberController::Scaling))
      << "a drop ends before a glide would scale";
}

struct EggCase {
  const char* name;
  std::vector<std::string> column;  // front to back, one column; the egg is on top
  // Applied through emptyCellsAreUselessChair, so it changes only seats without a member and makes
  // no difference to a full column.
  bool useless;                     // the seats below are useless
  bool roundFinished;
  bool hatches;
  // Differs from hatches in one row: once the round is finished the egg still hatches, but the
  // mission is not told.
  bool reported;
};

class EggGlide : public testing_support::BoardTest, public testing::WithParamInterface<EggCase> {};

TEST_P(EggGlide, HatchesOnlyOnTheLowestUsableSeat) {
  const EggCase& c = GetParam();
  Managers::Level::RoundData round = testing_support::Board(1, c.column);
  // Build reads the flag from the round, so it must be set first.
  round.emptyCellsAreUselessChair = c.useless;
  Build(round);
  CountReports();
  Managers::Mission::MissionManager::Instance()->RoundIsFinished = c.roundFinished;
  // With one column, chair ids run from front to back, so {"fan_sky", "egg"} puts the egg on chair
  // 1.
  const int top = static_cast<int>(c.column.size()) - 1;
  Person::MemberController* egg = MemberAt(top);
  // Taken before the glide, so that an egg that hatches shows as exactly one more member in the
  // pool.
  const std::size_t pooled = PooledMembers();
  egg->MemberGoesToChair(Person::MemberController::kDropSeconds, false);
  RunFrames(120);
  // Kept in a local because Sounds() hands over what was played since its last call; a second call
  // would find nothing. The crackle comes first in every row, whether or not the egg goes on to
  // hatch.
  const std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(sounds.front(), "EggCrackle");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "EggBreak"), c.hatches ? 1 : 0);
  EXPECT_EQ(Reported(MissionType::Egg), c.reported ? 1 : 0);
  EXPECT_EQ(MemberAt(top) == nullptr, c.hatches);
  EXPECT_EQ(PooledMembers(), pooled + (c.hatches ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Table, EggGlide,
                         testing::Values(EggCase{"NothingBelow", {"egg"}, false, false, true, true},
                                         EggCase{"OnlyUselessBelow", {"", "", "egg"}, true, false, true, true},
                                         EggCase{"EmptyPlayableSeatBelow", {"", "egg"}, false, false, false, false},
                                         EggCase{"MemberBelow", {"fan_sky", "egg"}, false, false, false, false},
                                         EggCase{"RoundAlreadyWon", {"egg"}, false, true, true, false}),
                         [](const testing::TestParamInfo<EggCase>& param) { return std::string(param.param.name); });

struct FallCase {
  const char* name;
  std::vector<std::string> column;  // front to back; the faller is on top
  // Counts usable seats, not rows: useless ones are passed over for free.
  int step;
  int landsOn;
};

class FallByStep : public testing_support::BoardTest, public testing::WithParamInterface<FallCase> {};

TEST_P(FallByStep, SkipsUselessSeats) {
  const FallCase& c = GetParam();
  Managers::Level::RoundData round = testing_support::Board(1, c.column);
  round.emptyCellsAreUselessChair = true;
  Build(round);
  const int top = static_cast<int>(c.column.size()) - 1;
  Person::MemberController* member = MemberAt(top);
  RunToEnd(member->ChangeChairByStep(c.step));
  // Compared by address: the member must belong to that very chair.
  EXPECT_EQ(member->ChairBelonging(), &ChairAt(c.landsOn));
}

// With the faller on seat 2 and seat 1 useless, one step lands on 0. When no usable seat lies
// below, the member keeps its own, however many steps are asked for. An occupant does not stop the
// fall: OneStepDown ends on seat 0 although fan_snow was put there.
INSTANTIATE_TEST_SUITE_P(Table, FallByStep,
                         testing::Values(FallCase{"StepZeroStays", {"fan_snow", "fan_sky"}, 0, 1},
                                         FallCase{"OneStepDown", {"fan_snow", "fan_sky"}, 1, 0},
                                         FallCase{"UselessSeatIsNoStep", {"fan_snow", "", "fan_sky"}, 1, 0},
                                         FallCase{"NothingBelowStays", {"fan_sky"}, 2, 0},
                                         FallCase{"OnlyUselessBelowStays", {"", "", "fan_sky"}, 1, 2}),
                         [](const testing::TestParamInfo<FallCase>& param) { return std::string(param.param.name); });

class RingShake : public testing_support::BoardTest {
 protected:
  // A null sequence counts as never played, so a member without that shake can be checked like the
  // others.
  static int Plays(const engine::EffectSequence* sequence) { return sequence ? sequence->PlayCount() : 0; }
};

// Chair 24 is the centre of the 7 by 7 board (3 * 7 + 3), so 23, 22 and 21 in the same line stand
// for rings 1, 2 and 3. A distance of 3 reaches the edge, and each ring starts 0.25 s after the
// one before.
TEST_F(RingShake, RingsShakeWeakerAndLater) {
  BuildSeated(testing_support::Board(7, std::vector<std::string>(49, "fan_sky")));
  auto* effects = Managers::EffectManager::Instance();
  effects->shakeDistance = 3;
  // Selected before the shake, or chair 25, a direct neighbour in ring 1, would shake like chair
  // 23.
  MemberAt(25)->SetIsSelected(true);
  effects->ShakeNeighbour(ChairAt(24), true);
  EXPECT_EQ(Plays(MemberAt(23)->mediumShake), 1) << "ring 1 at once, Medium";
  EXPECT_EQ(Plays(MemberAt(25)->mediumShake), 0) << "the waiting pick does not shake";
  EXPECT_EQ(Plays(MemberAt(24)->mediumShake), 0) << "nor does the tapped member";
  EXPECT_EQ(Plays(MemberAt(22)->lowShake), 0);
  RunFrames(16);  // 0.25 s
  EXPECT_EQ(Plays(MemberAt(22)->lowShake), 1) << "ring 2, Low";
  EXPECT_EQ(Plays(MemberAt(21)->lowShake), 0);
  RunFrames(16);
  EXPECT_EQ(Plays(MemberAt(21)->lowShake), 1) << "ring 3, Low";
  // Checked last, when all three rings have gone out: seats of an inner ring must not be picked up
  // again by an outer one.
  EXPECT_EQ(Plays(MemberAt(23)->mediumShake) + Plays(MemberAt(23)->lowShake), 1) << "nobody shakes twice";
}

}  // namespace
