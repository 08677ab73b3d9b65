// The paper-bag event: bags dropped on every seated member, lifted and put back by taps, gone
// with a match; both tap modes, the stop at the round's end, and members that came without a bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/PaperBagEventController.h"
#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/MemberController.h"
#include "gameplay/members/MemberLook.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::LevelEvent::EventManager;
using Managers::LevelEvent::PaperBagEventController;
using Managers::LevelEvent::PaperBagEventData;
using Managers::Mission::MissionType;
using Person::MemberController;

// Base for the bag tests. It hands the level one event data object, starts a board, taps chairs
// and then reads two things back: the controller's eventMemberData list, which pairs members with
// bags, and the active flag of each bag object. A lifted bag is switched off rather than
// destroyed, so the flag tells lifted from worn while the list tells who still owns a bag.
class PaperBags : public testing_support::PlayTest {
 protected:
  PaperBags() {
    bags = std::make_shared<PaperBagEventData>("paper_bags");
    bags->paperBags = {"bag_paper"};
  }

  // Four different couples over two rows: chairs 0-3 and 4-7, couples (0,7), (1,6), (2,5), (3,4).
  void StartBagged(bool mainMode = true) {
    // The mode is written before the level starts because the round keeps the mode it began with;
    // writing it later would leave this round unchanged.
    Managers::DebugManager::Instance()->IsMainPaperBagMode = mainMode;
    auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                            "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
    // Fifty kisses are far more than the one match a test makes, so the round stays open until a
    // test ends it.
    round.missions = {Goal(MissionType::Kiss, 50)};
    level.eventData = bags;
    StartLevel({round});
  }
  PaperBagEventController& Event() {
    // The event is found by its position, second in the manager's list. The component is
    // dereferenced unchecked, so a new event placed ahead of it would break the tests that call
    // this.
    return *EventManager::Instance()->events[1]->GetObject().GetComponent<PaperBagEventController>();
  }
  // Searches by the member now sitting on the chair, not by chair number, so the answer follows a
  // member who moves. Null means that the member has no entry, as after a match or after a test
  // erased it.
  engine::SceneObject* BagOf(int chairID) {
    for (const auto& entry : Event().eventMemberData)
      if (entry.memberController == MemberAt(chairID)) return entry.paperBag.Get();
    return nullptr;
  }
  // False for a member without a bag as well as for a lifted one; where the difference matters,
  // check BagOf too.
  bool BagOn(int chairID) {
    engine::SceneObject* bag = BagOf(chairID);
    return bag && bag->ActiveSelf();
  }
  // Keeps the controller's own order, oldest lift first, so comparing with a list of chairs checks
  // the order as well. A lifted member must be seated, since its chair is dereferenced.
  std::vector<int> Lifted() {
    std::vector<int> chairs;
    for (const MemberController* member : Event().LiftedMembers()) chairs.push_back(member->ChairBelonging()->chairID);
    return chairs;
  }
  MemberController* Pick(std::size_t slot) { return Manager().rooms[slot]->SelectedMemberController(); }

  // Shared with the level, so a test can still edit the bag list here before StartBagged.
  std::shared_ptr<PaperBagEventData> bags;
};

TEST_F(PaperBags, EveryMemberGetsABagThatDropsOntoItsHead) {
  StartBagged();
  // Confirms the position that Event() relies on.
  EXPECT_EQ(EventManager::Instance()->EventOnPlay(), EventManager::Instance()->events[1]);
  // An assertion that stops the test, because the loop below looks up a bag for eight chairs.
  ASSERT_EQ(Event().eventMemberData.size(), 8u);
  for (int id = 0; id < 8; ++id) {
    engine::SceneObject* bag = BagOf(id);
    ASSERT_NE(bag, nullptr);
    // As a child of the member the bag moves with it, and a local position of zero means the
    // member's own origin.
    EXPECT_EQ(bag->GetTransform().Parent(), &MemberAt(id)->GetTransform());
    EXPECT_EQ(bag->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0})) << "the drop ended on the head";
  }
}

// The drop takes 0.5 s of game time whatever the frame step, and lands exactly.
class BagDrop : public PaperBags, public testing::WithParamInterface<double> {};

TEST_P(BagDrop, LandsExactlyAtHalfASecond) {
  auto round = testing_support::Board(2, {"fan_crimson", "fan_crimson"});
  round.missions = {Goal(MissionType::Kiss, 50)};
  level.eventData = bags;
  level.rounds = {round};
  level.moveCount = 5;
  // Started by hand because StartBagged returns with the bags already landed, as the test above
  // shows. Here the fall itself has to be watched step by step.
  Manager().StartLevel(level);
  while (Event().eventMemberData.empty()) RunFrames(1);
  engine::SceneObject* bag = BagOf(0);
  const double step = GetParam();
  double elapsed = world.Time().DeltaTime();  // the frame that placed the bag took its first step
  // Loops while the next step still ends short of the drop time. With a step of 0.3 and a first
  // frame of 1/64 s, elapsed goes from 0.016 to 0.316 and the loop ends, as 0.616 would be past
  // 0.5. The 1e-9 keeps a step that ends on 0.5 but for rounding from being taken as still
  // falling.
  while (elapsed + step < PaperBagEventController::kDropTime - 1e-9) {
    world.Step(step);
    elapsed += step;
    EXPECT_GT(bag->GetTransform().LocalPosition().y, 0.0f) << "still falling at " << elapsed;
  }
  // The first step carries the bag past the drop time; the second shows that it then rests at zero
  // instead of sinking on.
  world.Step(step);
  world.Step(step);
  EXPECT_FLOAT_EQ(bag->GetTransform().LocalPosition().y, 0.0f);
}

// 0.3 does not divide 0.5, so its last step overshoots and the landing must be clamped; 0.016 adds
// up many small steps instead.
INSTANTIATE_TEST_SUITE_P(FrameSteps, BagDrop, testing::Values(0.016, 0.1, 0.3));

struct TapCase {
  const char* name;
  std::vector<int> taps;
  std::vector<int> lifted;  // chairs, oldest first
  std::vector<int> picked;  // chairs now selected
};

class MainMode : public PaperBags, public testing::WithParamInterface<TapCase> {};

// In this mode a chair's taps go lift, pick, unpick. Two bags may be off at once; lifting a third
// puts back those that are not picked. For taps 0, 0, 1, 2, chair 0 is picked, 1 is lifted, and
// lifting 2 returns only 1, which leaves 0 and 2.
TEST_P(MainMode, TapsLiftAndPick) {
  StartBagged();
  for (int chair : GetParam().taps) Tap(chair);
  EXPECT_EQ(Lifted(), GetParam().lifted);
  std::vector<int> picked;
  // Runs in chair order, so the picked list of a case must be ascending, unlike its lifted list,
  // which is in order of lifting.
  for (int id = 0; id < 8; ++id) {
    if (MemberAt(id)->IsSelected()) picked.push_back(id);
    const bool lifted = std::find(GetParam().lifted.begin(), GetParam().lifted.end(), id) != GetParam().lifted.end();
    // Checks the untouched chairs too: a bag must be on wherever the member is neither lifted nor
    // picked.
    const bool shown = lifted || MemberAt(id)->IsSelected();
    EXPECT_EQ(BagOn(id), !shown) << "chair " << id;
  }
  EXPECT_EQ(picked, GetParam().picked);
  // No case completes a pair of picks, so the counter keeps its starting 20; a finished pair
  // brings it to 19 in the tests below.
  EXPECT_EQ(Manager().MoveCounter(), 20) << "lifting spends nothing";
}

// X = 0, Y = 1, Z = 2 (three different couples).
INSTANTIATE_TEST_SUITE_P(Table, MainMode,
                         testing::Values(TapCase{"AFirstTapLifts", {0}, {0}, {}},
                                         TapCase{"ASecondTapPicks", {0, 0}, {0}, {0}},
                                         TapCase{"AThirdLiftPutsTheFirstTwoBack", {0, 1, 2}, {2}, {}},
                                         TapCase{"AThirdLiftSparesThePick", {0, 0, 1, 2}, {0, 2}, {0}},
                                         TapCase{"UnpickingPutsTheBagBack", {0, 1, 1, 1}, {0}, {}}),
                         [](const testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

// What a front end draws of an object, as a box in the world: its active renderers.
struct Bounds {
  // Starts inside out, so the first renderer added sets both corners. An object with nothing
  // active stays inside out and fails the covering check instead of passing it unnoticed.
  engine::Vec3 min{1e9f, 1e9f, 1e9f};
  engine::Vec3 max{-1e9f, -1e9f, -1e9f};
  // Grows the box by the world extent of one renderer, turned as it stands. A unit cube turned 45
  // degrees about the vertical reaches 0.5 x 0.707 + 0.5 x 0.707 = 0.707 sideways, not 0.5.
  void Add(const engine::Renderer& renderer) {
    const engine::Transform& t = renderer.GetTransform();
    // These two meshes are two units tall at scale 1, so their half height is 1 where the others
    // have 0.5.
    const bool tall = renderer.mesh == engine::MeshShape::Cylinder || renderer.mesh == engine::MeshShape::Capsule;
    const engine::Vec3 half = t.LossyScale() * engine::Vec3{0.5f, tall ? 1.0f : 0.5f, 0.5f};
    const glm::mat3 turn = glm::mat3_cast(t.Rotation());
    for (int axis = 0; axis < 3; ++axis) {
      float reach = 0;
      // glm stores columns first: turn[k] is where local axis k points, and [axis] is its share
      // along that world axis.
      for (int k = 0; k < 3; ++k) reach += std::abs(turn[k][axis]) * std::abs(half[k]);
      min[axis] = std::min(min[axis], t.Position()[axis] - reach);
      max[axis] = std::max(max[axis], t.Position()[axis] + reach);
    }
  }
  static Bounds Of(const engine::SceneObject& object, bool includeInactive) {
    Bounds bounds;
    for (const auto* renderer : object.GetComponentsInChildren<engine::Renderer>(includeInactive))
      bounds.Add(*renderer);
    return bounds;
  }
};

// Null when the look, the rig or the head is missing, so callers assert on it before using the
// result.
const engine::SceneObject* HeadOf(const MemberController& member) {
  const auto* look = member.GetObject().GetComponentInChildren<Person::MemberLook>();
  const engine::Transform* head = look && look->rig ? look->rig->Find("Head") : nullptr;
  return head ? &head->Object() : nullptr;
}

// Counts by each style's own flag: one for a bare head, none under a bag.
int StylesShown(const MemberController& member) {
  int shown = 0;
  for (const engine::SceneObject* style : member.GetObject().GetComponentInChildren<Person::MemberLook>()->hairStyles)
    shown += style->ActiveSelf() ? 1 : 0;
  return shown;
}

// A bag on a member's head hides the face and no more than the head with its hair would: the
// members behind show round it as round the head. The hat or bun is put away under the bag and
// back when it is lifted.
TEST_F(PaperBags, ABagCoversItsMembersFaceAndHidesNoMoreThanTheHeadWithItsHair) {
  StartBagged();
  for (int id = 0; id < 8; ++id) {
    SCOPED_TRACE(id);
    const MemberController& member = *MemberAt(id);
    engine::SceneObject& bag = *BagOf(id);
    ASSERT_NE(HeadOf(member), nullptr);
    EXPECT_EQ(StylesShown(member), 0) << "nothing pokes out of the bag";
    // Measured while the bag is still on, since the box leaves out inactive renderers.
    const Bounds covered = Bounds::Of(bag, false);
    bag.SetActive(false);  // as a lift does
    ASSERT_EQ(StylesShown(member), 1) << "the member's own style is back";
    // Taken after the lift, so that the hair style, back by now without a frame having run, counts
    // as part of the head.
    const Bounds head = Bounds::Of(*HeadOf(member), false);
    constexpr float kSlack = 0.03f;
    // The head's own renderer alone, without the hair hanging below it in the hierarchy.
    Bounds skull;
    skull.Add(*HeadOf(member)->GetComponent<engine::Renderer>());
    // This loop sets the least size of the bag and the next one the greatest. With a skull edge at
    // 0.50 and a hair edge at 0.60, the bag's edge may lie from 0.49 to 0.63.
    for (int axis : {0, 1}) {  // the face never shows round the bag
      EXPECT_LE(covered.min[axis], skull.min[axis] + 0.01f) << "axis " << axis;
      EXPECT_GE(covered.max[axis], skull.max[axis] - 0.01f) << "axis " << axis;
    }
    for (int axis : {0, 1}) {  // across and up, as the camera in front sees them
      EXPECT_GE(covered.min[axis], head.min[axis] - kSlack) << "axis " << axis;
      EXPECT_LE(covered.max[axis], head.max[axis] + kSlack) << "axis " << axis;
    }
    bag.SetActive(true);
    // Putting the bag on again is given a frame before the style is checked, whereas the lift
    // above is checked at once.
    RunFrames(1);
    EXPECT_EQ(StylesShown(member), 0);
  }
}

TEST_F(PaperBags, AMatchDestroysBothBagsOnce) {
  StartBagged();
  Tap(0);
  Tap(0);
  Tap(7);
  Tap(7);  // crimson with crimson
  RunFrames(120);
  // The couple's two entries leave the list along with their bags: 8 - 2 = 6.
  EXPECT_EQ(Event().eventMemberData.size(), 6u);
  EXPECT_EQ(Event().BagCount(), 6u);
  EXPECT_TRUE(Lifted().empty());
  EXPECT_EQ(Manager().MoveCounter(), 19);
  // Ending the round must also stop the event, which takes the six remaining bags. The hooks are
  // static, so a handler left in them would outlive this round.
  Managers::Level::RoundController::Instance()->EndRound(false, true);
  RunFrames(120);
  EXPECT_EQ(Event().BagCount(), 0u);
  EXPECT_TRUE(EventManager::OnMemberSelect.Empty()) << "the stop removed the handlers";
  EXPECT_TRUE(EventManager::AfterMembersSit.Empty());
}

// Chairs 0 and 1 hold crimson and sky. The wrong pair costs a move just as a match does, and
// afterwards both members are unpicked, bagged and off the lifted list.
TEST_F(PaperBags, AMismatchPutsBothBagsBack) {
  StartBagged();
  Tap(0);
  Tap(0);
  Tap(1);
  Tap(1);
  RunFrames(40);
  EXPECT_TRUE(BagOn(0));
  EXPECT_TRUE(BagOn(1));
  EXPECT_TRUE(Lifted().empty());
  EXPECT_EQ(Manager().MoveCounter(), 19);
  EXPECT_FALSE(MemberAt(0)->IsSelected());
}

// Here at most one bag is lifted. Unlike the main mode, a pick takes the member off the lifted
// list, so after the second tap on chair 1 its bag is off while the list is empty.
TEST_F(PaperBags, ModeBLiftsOneBagAndTheSecondTapPicks) {
  StartBagged(false);
  EXPECT_EQ(Event().MainMode(), false);
  Tap(0);
  Tap(1);
  EXPECT_TRUE(BagOn(0)) << "lifting another puts the first back";
  EXPECT_EQ(Lifted(), std::vector<int>{1});
  Tap(1);
  EXPECT_TRUE(MemberAt(1)->IsSelected());
  EXPECT_FALSE(BagOn(1));
  EXPECT_TRUE(Lifted().empty());
  Tap(1);
  EXPECT_FALSE(MemberAt(1)->IsSelected());
  EXPECT_TRUE(BagOn(1)) << "unpicking puts the bag back";
}

TEST_F(PaperBags, ModeBForgetsABagPutBackByAPickWithoutOne) {
  StartBagged(false);
  // Entries stand in chair order after the start, so index 7 is chair 7.
  Event().eventMemberData.erase(Event().eventMemberData.begin() + 7);  // chair 7 came in later
  Tap(0);
  Tap(7);
  EXPECT_TRUE(BagOn(0)) << "picking another puts the lifted bag back";
  EXPECT_TRUE(Lifted().empty()) << "and it is no longer counted as lifted";
  EXPECT_TRUE(MemberAt(7)->IsSelected());
  // Had the controller still counted chair 0 as lifted, this tap would have been taken as the
  // second one, the pick.
  Tap(0);
  EXPECT_FALSE(MemberAt(0)->IsSelected()) << "a tap on the bag lifts it again rather than picking a hidden face";
  EXPECT_EQ(Lifted(), std::vector<int>{0});
}

// Two different chairs tell the modes apart: the main mode keeps both lifted, while mode B would
// have put chair 0 back and listed 1 alone.
TEST_F(PaperBags, TheModeIsFixedForTheRound) {
  StartBagged(true);
  Managers::DebugManager::Instance()->IsMainPaperBagMode = false;
  Tap(0);
  Tap(1);
  EXPECT_EQ(Lifted(), (std::vector<int>{0, 1})) << "still the main mode";
  EventManager::Instance()->EndEvent();
  EXPECT_TRUE(EventManager::OnMemberSelect.Empty());
  EXPECT_TRUE(EventManager::OnMatch.Empty());
}

// No level is started here; the event object exists before any round, and a stop must cope with
// having no bags.
TEST_F(PaperBags, StopBeforeTheEventStartedRemovesNothing) {
  EventManager::Instance()->events[1]->StopEvent();
  EXPECT_EQ(Event().BagCount(), 0u);
}

TEST_F(PaperBags, AnEmptyBagListLogsAnErrorAndPlacesNone) {
  bags->paperBags.clear();
  // Created before the start, so that it is listening when the error is logged.
  testing_support::LogCapture log({"no bag to place"});
  StartBagged();
  EXPECT_TRUE(Event().eventMemberData.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no bag to place"));
}

// A member who arrived after the bags were placed (a refill) has no bag and is picked at once.
class Bagless : public PaperBags, public testing::WithParamInterface<bool> {};

// Chairs 0 and 7 are a couple. Chair 7 is picked by a single tap while chair 0 still needs two,
// and the finished pair costs the usual one move.
TEST_P(Bagless, AMemberWithoutABagIsPickedAsAPlainMember) {
  StartBagged(GetParam());
  Event().eventMemberData.erase(Event().eventMemberData.begin() + 7);  // chair 7 came in later
  Tap(7);
  EXPECT_TRUE(MemberAt(7)->IsSelected());
  Tap(0);
  Tap(0);
  RunFrames(120);
  EXPECT_EQ(Manager().MoveCounter(), 19);
  EXPECT_GT(Manager().KissCountOnLevel, 0) << "the couple matched";
}

INSTANTIATE_TEST_SUITE_P(BothModes, Bagless, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Main" : "B"; });

}  // namespace
