// The pointer kit: the joystick, the damped follower and the free-move rectangle, and the manager
// that hands touches to controls by pointer id.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "screens/pointers/PointerController.h"
#include "screens/pointers/PointerManager.h"
#include "tests/support/SceneTest.h"

namespace {

using Pointers::ControlMode;
using Pointers::PointerController;

// Tests with one finger leave the id at 0; the manager tests pass their own ids, since the manager
// tells fingers apart by them.
engine::PointerEvent At(float x, float y, int id = 0) { return {{x, y}, {0, 0}, id}; }

// A listener for one of the kit's callbacks.
template <typename... Args, typename F>
engine::Callback<Args...> Listener(F function) {
  // The address of tag and the running count together form the key of a binding. Each
  // instantiation has its own tag, and the count rises with each call, so a lambda bound in a loop
  // gets 1 for the first control and 2 for the second instead of the same key twice.
  static int tag = 0;
  return engine::Callback<Args...>::Bind(&tag, ++tag, std::function<void(Args...)>(std::move(function)));
}

// Each control made through Control() reports into the same two lists, so a test with several
// controls sees their values mixed and should read lastMoveValue on the control itself.
class PointerKit : public testing_support::SceneTest {
 protected:
  // Mode and autoStart are set and the listeners added before the one frame runs, because that
  // frame starts the control. The caller gets a control that already takes touches; other fields
  // it changes afterwards count from the next event or step.
  PointerController& Control(ControlMode mode, bool autoStart = true) {
    auto& control = world.CreateObject("Control").AddComponent<PointerController>();
    control.autoStart = autoStart;
    control.activeControl = mode;
    control.OnMovePressing.Add(Listener<engine::Vec2>([this](engine::Vec2 value) { pressing.push_back(value); }));
    control.OnMovePressUp.Add(Listener<engine::Vec2>([this](engine::Vec2 value) { released.push_back(value); }));
    RunFrames(1);
    return control;
  }
  // Values in the order they arrive: pressing grows with each fixed step while a finger is down,
  // released once for each reported release.
  std::vector<engine::Vec2> pressing, released;
};

// The control is made directly, not through Control(), so autoStart and the mode keep their
// defaults. Nothing is reported until isReady is set; after that the joystick mode is announced
// once, although two frames run.
TEST_F(PointerKit, StartsOnlyWhenReadyAndTurnsNoModeIntoTheJoystick) {
  std::vector<ControlMode> changes;
  auto& idle = world.CreateObject("Idle").AddComponent<PointerController>();
  idle.OnControlModeChanged.Add(Listener<ControlMode>([&](ControlMode mode) { changes.push_back(mode); }));
  RunFrames(3);
  EXPECT_FALSE(idle.isReady);
  EXPECT_TRUE(changes.empty());
  // The frame rate is expected before the control is ready, the drag threshold only after its
  // start.
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  idle.isReady = true;
  RunFrames(2);
  EXPECT_EQ(changes, std::vector<ControlMode>{ControlMode::JoystickMove});
  EXPECT_EQ(engine::PointerSettings::DragThreshold(), 1);
  idle.OnPointerDown(At(0, 0));
  EXPECT_TRUE(idle.IsPressing());
}

// Distances are in radii, and the test multiplies them by 250, the default radius it relies on.
// With radii 0.5 the finger goes from x 100 to 225 and the value is 0.5; with 21 it goes to 5350,
// the value stays 1 and the base moves from 100 to 350.
struct JoystickCase {
  float radii;  // how far the finger goes, in radii, along x
  float value;
  float baseShift;  // how far the base follows, in radii
};

class Joystick : public PointerKit, public testing::WithParamInterface<JoystickCase> {};

TEST_P(Joystick, GivesAValueOfAtMostOneAndTheBaseFollowsPastTheThreshold) {
  const JoystickCase& c = GetParam();
  PointerController& control = Control(ControlMode::JoystickMove);
  control.OnPointerDown(At(100, 100));
  control.OnDrag(At(100 + c.radii * 250, 100));
  // The drag itself updates lastMoveValue, with no frame in between; the callback has to wait for
  // a fixed step.
  EXPECT_NEAR(control.lastMoveValue.x, c.value, 1e-5f);
  EXPECT_NEAR(control.lastMoveValue.y, 0, 1e-6f);
  EXPECT_NEAR(control.pointerDownPosition.x, 100 + c.baseShift * 250, 1e-2f);
  RunFrames(1);
  ASSERT_FALSE(pressing.empty()) << "each fixed step while pressed reports the value";
  EXPECT_NEAR(pressing.back().x, c.value, 1e-5f);
  // The finger lifts at (0, 0), far from the last drag, yet the release reports the value of that
  // drag: the position of the up event does not enter it.
  control.OnPointerUp(At(0, 0));
  ASSERT_EQ(released.size(), 1u);
  EXPECT_NEAR(released[0].x, c.value, 1e-5f);
}

// The row of 3 radii has its value held at 1 while the base stays put, so passing the radius alone
// does not move the base.
INSTANTIATE_TEST_SUITE_P(Radii, Joystick,
                         testing::Values(JoystickCase{0.5f, 0.5f, 0}, JoystickCase{1, 1, 0}, JoystickCase{3, 1, 0},
                                         JoystickCase{21, 1, 1}));

struct FreeCase {
  engine::Vec2 at;
  bool normalized;
  engine::Vec2 value;
};

class FreeMove : public PointerKit, public testing::WithParamInterface<FreeCase> {};

// For a 1000 by 1000 rectangle, 100 maps to -1, 500 to 0 and 900 to 1, which is (x - 500) / 400.
// At 50 that gives -1.125, kept when asNormalized is off and held at -1 when it is on. The limit
// works on each axis, so a corner gives (-1, -1) and not a vector of length one.
TEST_P(FreeMove, MapsTheInsetRectangleOntoMinusOneToOne) {
  const FreeCase& c = GetParam();
  PointerController& control = Control(ControlMode::FreeMove);
  // The size is set after the control has started, and the press alone, with no drag, must already
  // give the mapped value.
  control.rectSize = {1000, 1000};
  control.asNormalized = c.normalized;
  control.OnPointerDown(At(c.at.x, c.at.y));
  EXPECT_NEAR(control.lastMoveValue.x, c.value.x, 1e-5f);
  EXPECT_NEAR(control.lastMoveValue.y, c.value.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, FreeMove,
                         testing::Values(FreeCase{{100, 900}, true, {-1, 1}}, FreeCase{{500, 500}, true, {0, 0}},
                                         FreeCase{{50, 50}, true, {-1, -1}},
                                         FreeCase{{50, 50}, false, {-1.125f, -1.125f}}));

// Each mode gets a size of zero where it would scale the finger's distance. The comparison with
// zero is exact, so a NaN from 0/0 fails as well as an infinity. The damped control needs a frame
// first, as its value comes from the fixed step.
TEST_F(PointerKit, DegenerateSizesGiveNoMoveInsteadOfInfinity) {
  PointerController& free = Control(ControlMode::FreeMove);  // the default rectangle has no size
  free.OnPointerDown(At(30, 40));
  EXPECT_EQ(free.lastMoveValue, engine::Vec2(0, 0));
  PointerController& joystick = Control(ControlMode::JoystickMove);
  joystick.joystickRadius = {0, 0};
  joystick.OnPointerDown(At(0, 0));
  joystick.OnDrag(At(10, 0));
  EXPECT_EQ(joystick.lastMoveValue, engine::Vec2(0, 0));
  PointerController& damped = Control(ControlMode::DampedMove);
  damped.maxChangeValue = 0;
  damped.OnPointerDown(At(0, 0));
  damped.OnDrag(At(50, 0));
  RunFrames(1);
  EXPECT_EQ(damped.lastMoveValue, engine::Vec2(0, 0));
}

// pointerDownPosition is the follower here: it starts at the press and moves towards the finger at
// x 50. The first report is taken over the full 50 units, before the follower has closed in.
TEST_F(PointerKit, TheDampedFollowerClosesInAndRestsWithinItsDeadZone) {
  PointerController& control = Control(ControlMode::DampedMove);
  control.smoothEaseOut = false;
  control.OnPointerDown(At(0, 0));
  control.OnDrag(At(50, 0));
  RunFrames(1);
  ASSERT_FALSE(pressing.empty());
  EXPECT_NEAR(pressing.front().x, 0.5f, 1e-5f) << "50 units of a full-scale 100";
  float gap = 50 - control.pointerDownPosition.x;
  EXPECT_LT(gap, 50);
  // The loop ends on the first frame with the gap below 0.05, and 400 frames bound it should the
  // follower stall.
  for (int frame = 0; frame < 400 && gap >= 0.05f; ++frame) {
    RunFrames(1);
    gap = 50 - control.pointerDownPosition.x;
  }
  ASSERT_LT(gap, 0.05f);
  // The follower must not have arrived yet; otherwise the zero reported next could come from a
  // zero distance instead of the dead zone.
  ASSERT_GT(gap, 0);
  RunFrames(1);
  EXPECT_EQ(pressing.back(), engine::Vec2(0, 0)) << "a finger resting on the follower reports zero";
  EXPECT_LT(50 - control.pointerDownPosition.x, gap) << "the follower keeps closing the last gap";
}

TEST_F(PointerKit, TheDampedEaseOutReportsTheReleaseAfterItsTime) {
  PointerController& control = Control(ControlMode::DampedMove);
  control.OnPointerDown(At(0, 0));
  control.OnDrag(At(80, 0));
  RunFrames(1);
  control.OnPointerUp(At(80, 0));
  EXPECT_TRUE(released.empty()) << "the ease-out comes first";
  EXPECT_TRUE(control.isDampingDownForEaseOut);
  const double fixed = world.Time().FixedDeltaTime();
  // Rounding up and adding one gives the number of steps expected: a fixed step of 0.02 s would
  // give 13 + 1 = 14 steps, or 0.28 s.
  const int steps = static_cast<int>(std::ceil(0.25 / fixed)) + 1;
  // Stops at the release, so the game time read below is that of the frame that reported it; the
  // limit turns a release that never comes into a failure.
  for (int i = 0; i < 200 && released.empty(); ++i) RunFrames(1);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_FALSE(control.isDampingDownForEaseOut);
  EXPECT_FLOAT_EQ(control.realSmoothTime, 0);
  EXPECT_GE(world.Time().GameTime(), steps * fixed - 1e-9) << "after smoothTime of fixed steps";
}

class Manager : public PointerKit {
 protected:
  Manager() {
    manager = &world.CreateObject("Manager").AddComponent<Pointers::PointerManager>();
    // Control() runs a frame before its result is added, so the manager goes through its first
    // frame with an empty list and must look its controls up when touches arrive.
    for (int i = 0; i < 2; ++i) manager->currents.push_back(&Control(ControlMode::JoystickMove));
  }
  Pointers::PointerManager* manager = nullptr;
};

// The index is the place in currents, not the finger's id: finger 7 comes first and gets control
// 0, finger 3 gets control 1. Lifting a finger ends the activity but keeps the pairing.
TEST_F(Manager, HandsFingersToControlsInOrderAndKeepsThem) {
  manager->OnPointerDown(At(0, 0, 7));
  manager->OnPointerDown(At(0, 0, 3));
  EXPECT_EQ(manager->GetPointer(0)->ID(), 7);
  EXPECT_EQ(manager->GetPointer(1)->ID(), 3);
  EXPECT_TRUE(manager->GetPointerActivityStatusByIndex(1));
  manager->OnPointerUp(At(0, 0, 7));
  EXPECT_FALSE(manager->GetPointerActivityStatusByIndex(0));
  manager->OnPointerDown(At(0, 0, 7));
  EXPECT_TRUE(manager->GetPointerActivityStatusByIndex(0)) << "finger 7 comes back to its control";
  // A third finger finds no control, and a finger no control carries changes nothing.
  manager->OnPointerDown(At(0, 0, 9));
  // Finger 9 was turned away and finger 11 never went down, so neither event may disturb the two
  // held controls or create a third entry.
  manager->OnDrag(At(5, 5, 9));
  manager->OnPointerUp(At(5, 5, 11));
  EXPECT_EQ(manager->GetPointer(2), nullptr);
  EXPECT_TRUE(manager->GetPointerActivityStatusByIndex(0));
  EXPECT_TRUE(manager->GetPointerActivityStatusByIndex(1));
}

TEST_F(Manager, AModeChangeReachesEveryControlOnce) {
  int changes = 0;
  // The listeners come after the controls have started, so a mode announced during the start is
  // not counted.
  for (auto* control : manager->currents)
    control->OnControlModeChanged.Add(Listener<ControlMode>([&](ControlMode) { ++changes; }));
  manager->SetControlMode(ControlMode::FreeMove);
  EXPECT_EQ(changes, 2);
  for (auto* control : manager->currents) EXPECT_EQ(control->ActiveControl(), ControlMode::FreeMove);
  EXPECT_EQ(Pointers::PointerManager::Instance(), manager);
}

}  // namespace
