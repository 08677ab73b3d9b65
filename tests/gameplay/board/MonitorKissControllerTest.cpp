// The kiss monitor: copies of the picks, the kiss queue and its speed-ups, the kiss end.
#include "gameplay/board/MonitorKissController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/level/LevelManager.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/World.h"
#include "tests/support/BoardWorld.h"

namespace {

using Managers::MonitorKissController;
using Person::Member;

// Eight members sit in two rows of four, and chairs k and k + 1 form a couple for every even k.
// Pick(k) followed by Pick(k + 1) therefore completes a pair.
class Monitor : public testing_support::BoardTest {
 protected:
  Monitor() {
    BuildSeated(testing_support::Board(
        4, {"fan_crimson", "fan_crimson", "fan_sky", "fan_sky", "fan_navy", "fan_navy", "fan_lemon", "fan_lemon"}));
    monitor = MonitorKissController::Instance();
  }
  // The model of the member seated on chair k.
  Member* Model(int k) { return MemberAt(k)->GetMember(); }
  void Pick(int k) { monitor->AddToMonitor(Model(k)); }
  // The copies on the monitor that are not on their way out.
  [[nodiscard]] int CopiesShown() const {
    int shown = 0;
    // A destroyed copy stays in the hierarchy until the frame is over, so it is left out by its
    // pending flag; otherwise a count taken right after a removal would be too high.
    for (const Member* copy : monitor->GetObject().GetComponentsInChildren<Member>(true))
      shown += copy->GetObject().IsPendingDestroy() ? 0 : 1;
    return shown;
  }
  [[nodiscard]] static float SpeedOf(const engine::Ref<Member>& copy) { return copy->animator->Speed(); }
  // Returns null for a copy that has already been destroyed, so a vanished copy fails the
  // comparison instead of being dereferenced.
  [[nodiscard]] const engine::Transform* Where(const engine::Ref<Member>& copy) const {
    return copy ? copy->GetTransform().Parent() : nullptr;
  }
  // Ends the kiss as the first kissing copy's animation event does.
  void KissEnds() { monitor->OnKissDone(monitor->KissingMembers().Member1.Get()); }

  MonitorKissController* monitor = nullptr;
};

TEST_F(Monitor, FirstPickShowsACopyAtRoomOneUntilUnselected) {
  Pick(0);
  // A Ref turns false once its object is destroyed, which lets the test see the end of the copy
  // below without touching freed memory.
  const engine::Ref<Member> copy = monitor->PreparingMembers().Member1;
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), Model(0)) << "a copy, not the model itself";
  EXPECT_EQ(copy->GetObject().Name(), "fan_crimson");
  EXPECT_EQ(Where(copy), monitor->room1);
  EXPECT_EQ(copy->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_NEAR(copy->GetTransform().LocalEulerAngles().y, 90, 1e-3);
  for (const engine::SceneObject* eye : copy->eyes) EXPECT_FALSE(eye->ActiveSelf()) << "no in-love eyes";
  EXPECT_FALSE(monitor->KissPlays());

  monitor->RemoveFromMonitor();
  EXPECT_EQ(CopiesShown(), 0);
  // Removal only marks the copy. It is no longer counted at once, but the Ref turns false only
  // after a frame has run.
  RunFrames(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(monitor->PreparingMembers().Member1);
}

TEST_F(Monitor, WrongSecondPickDropsTheFirstAndTheNextPickStartsAnew) {
  Pick(0);
  monitor->Wrong();
  EXPECT_EQ(CopiesShown(), 0);
  Pick(2);
  // If Wrong left the old first pick in place, this pick would be taken as Member2 and sent to
  // another room.
  EXPECT_EQ(Where(monitor->PreparingMembers().Member1), monitor->room1);
  EXPECT_FALSE(monitor->PreparingMembers().Member2);
}

TEST_F(Monitor, CoupleWhileIdleKissesAtOnceAtNormalSpeed) {
  Pick(0);
  Pick(1);
  ASSERT_TRUE(monitor->KissPlays());
  const auto& kissing = monitor->KissingMembers();
  EXPECT_EQ(Where(kissing.Member1), monitor->room1);
  EXPECT_EQ(Where(kissing.Member2), monitor->room2);
  EXPECT_EQ(SpeedOf(kissing.Member1), 1);
  EXPECT_EQ(SpeedOf(kissing.Member2), 1);
  const int variant = kissing.Member1->animator->GetInteger("kissType");
  EXPECT_GE(variant, 1);
  EXPECT_LE(variant, 4);
  // Both copies play the same variant, and the sign tells the two roles apart: if the first draws
  // 3, the second gets -3.
  EXPECT_EQ(kissing.Member2->animator->GetInteger("kissType"), -variant);
  EXPECT_EQ(kissing.Member1->animator->TriggerLog().back(), "kiss");
  EXPECT_EQ(monitor->QueuedPairs(), 0u);
  // The completed pair moves from preparing to kissing and leaves the preparing slots empty, so
  // the next pick counts as a first pick.
  EXPECT_FALSE(monitor->PreparingMembers().Member1) << "a new pair is being picked";
}

TEST_F(Monitor, KissPlaysOutThroughTheModelsAnimationEvents) {
  Pick(0);
  Pick(1);
  const engine::Ref<Member> first = monitor->KissingMembers().Member1;
  const engine::Ref<Member> second = monitor->KissingMembers().Member2;
  // At 64 frames a second, 95 frames are 1.48 s, just before the clip ends, and two more make 1.52
  // s. No test code calls OnKissDone here; the clip's own event has to.
  RunFrames(95);  // the kiss clip is 1.5 s long
  EXPECT_TRUE(monitor->KissPlays());
  RunFrames(2);
  EXPECT_FALSE(monitor->KissPlays());
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(CopiesShown(), 0);
}

TEST_F(Monitor, QueuedKissesPlayFasterTheLongerTheQueue) {
  Pick(0);
  Pick(1);  // pair A kisses
  const engine::Ref<Member> a = monitor->KissingMembers().Member1;
  std::vector<float> speedsOfA;
  for (const int k : {2, 4, 6}) {  // pairs B, C and D, each completed during A's kiss
    Pick(k);
    // The speed is read between the two picks of a pair. The next reading is again three times the
    // last, so the second pick leaves A's speed alone.
    speedsOfA.push_back(SpeedOf(a));
    Pick(k + 1);
  }
  EXPECT_EQ(speedsOfA, (std::vector<float>{3, 9, 27})) << "each first pick during the kiss triples it";
  // A is kissing and not in the queue, so only B, C and D are counted.
  EXPECT_EQ(monitor->QueuedPairs(), 3u);

  std::vector<float> factors;
  std::vector<std::string> looks;
  for (int kiss = 0; kiss < 3; ++kiss) {
    KissEnds();
    factors.push_back(SpeedOf(monitor->KissingMembers().Member1));
    EXPECT_EQ(SpeedOf(monitor->KissingMembers().Member2), factors.back());
    looks.push_back(monitor->KissingMembers().Member1->GetObject().Name());
  }
  // B starts with two pairs still behind it, C with one and D with none, giving 5, 3 and 1. A's 27
  // is not carried over: each kiss gets its speed from the queue at its start.
  EXPECT_EQ(factors, (std::vector<float>{5, 3, 1}));
  EXPECT_EQ(looks, (std::vector<std::string>{"fan_sky", "fan_navy", "fan_lemon"})) << "oldest pair first";
  KissEnds();
  EXPECT_FALSE(monitor->KissPlays());
  EXPECT_EQ(CopiesShown(), 0);
}

TEST_F(Monitor, FirstPickDuringAKissWaitsUntilTheLastQueuedKissEnds) {
  Pick(0);
  Pick(1);  // A kisses
  Pick(2);
  Pick(3);  // B waits
  Pick(4);  // a first pick with the monitor busy
  const engine::Ref<Member> waiting = monitor->PreparingMembers().Member1;
  // A single pick has no partner yet, so it waits outside the rooms while they are taken.
  EXPECT_EQ(Where(waiting), monitor->queueSection);
  KissEnds();
  EXPECT_EQ(Where(waiting), monitor->queueSection) << "B kisses now";
  KissEnds();
  // With the queue empty the rooms are free, and the waiting pick takes its place as the first of
  // a pair. No kiss starts, because its partner is still to be picked.
  EXPECT_EQ(Where(waiting), monitor->room1);
  EXPECT_FALSE(monitor->KissPlays());
}

TEST_F(Monitor, OnlyTheFirstKissEndOfTheKissingPairActs) {
  Pick(0);
  Pick(1);  // A kisses
  Pick(2);
  Pick(3);  // B waits
  const engine::Ref<Member> aFirst = monitor->KissingMembers().Member1;
  const engine::Ref<Member> aSecond = monitor->KissingMembers().Member2;
  monitor->OnKissDone(aFirst.Get());
  const engine::Ref<Member> bFirst = monitor->KissingMembers().Member1;
  ASSERT_TRUE(bFirst);
  EXPECT_EQ(bFirst->GetObject().Name(), "fan_sky");
  // Both copies of A raise an end event, and B is already kissing when the second one comes.
  // OnKissDone has to check that the caller belongs to the current pair, or this call would cut B
  // short.
  monitor->OnKissDone(aSecond.Get());  // A's partner, in the same frame
  EXPECT_EQ(monitor->KissingMembers().Member1, bFirst) << "the partner's call changes nothing";
  monitor->OnKissDone(Model(6));  // a model that is not kissing
  EXPECT_EQ(monitor->KissingMembers().Member1, bFirst);
  // B's kiss ends on its own first event, whichever copy raises it.
  monitor->OnKissDone(monitor->KissingMembers().Member2.Get());
  EXPECT_FALSE(monitor->KissPlays());
}

TEST_F(Monitor, MissingPartnerEventDoesNotSwallowTheNextKiss) {
  Pick(0);
  Pick(1);
  // If the monitor waited for two events per pair, B's first event would be taken for the one
  // still owed by A, and B would go on kissing.
  KissEnds();  // A's second copy never reports
  Pick(2);
  Pick(3);
  ASSERT_TRUE(monitor->KissPlays());
  KissEnds();
  EXPECT_FALSE(monitor->KissPlays()) << "B's first event ends B";
}

TEST_F(Monitor, LevelEndClearsEveryCopyAtOnce) {
  Pick(0);
  Pick(1);  // A kisses
  Pick(2);
  Pick(3);  // B waits
  Pick(4);  // a first pick waits
  // Two kissing, two queued and one waiting copy make five, so each place that can hold a copy is
  // filled before the reset.
  ASSERT_EQ(CopiesShown(), 5);
  monitor->ResetAllData();
  EXPECT_EQ(CopiesShown(), 0);
  EXPECT_FALSE(monitor->KissPlays());
  EXPECT_EQ(monitor->QueuedPairs(), 0u);
  // The frame lets the marked copies really go before the next pick is made.
  RunFrames(1);
  Pick(6);
  EXPECT_EQ(Where(monitor->PreparingMembers().Member1), monitor->room1) << "the next pick is a first pick again";
}

TEST_F(Monitor, CupidPickIsCopiedFromTheCupidModel) {
  Person::MemberController* member = MemberAt(0);
  member->SetMemberStat(Person::MemberStat::Cupid);
  // The model is fetched after the stat has changed. The copy's name then shows that it comes from
  // the cupid model and not from the fan seated at the start.
  monitor->AddToMonitor(member->GetMember());
  ASSERT_TRUE(monitor->PreparingMembers().Member1);
  EXPECT_EQ(monitor->PreparingMembers().Member1->GetObject().Name(), "cupid");
}

}  // namespace
