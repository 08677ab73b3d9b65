// The camera rig's glide, tilt, drag and inertia; the slider; the gyroscope tilt.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Gyroscope.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "screens/CameraMover.h"
#include "screens/GyroController.h"
#include "screens/Slider.h"
#include "tests/support/SceneTest.h"

namespace {

using Managers::Camera::CameraMover;

// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraRig : public testing_support::SceneTest {
 protected:
  // Builds a rig at the menu position with the camera and the monitor as its children, both away
  // from the rig's origin, so that turning the rig would move them if nothing held them in place.
  CameraRig() {
    auto& rigObject = world.CreateObject("CameraRig");
    rigObject.GetTransform().SetPosition(CameraMover::kMenuPosition);
    mover = &rigObject.AddComponent<CameraMover>();
    camera = &world.CreateObject("Main Camera", &rigObject.GetTransform()).GetTransform();
    camera->SetLocalPosition({0, 2, -2});
    monitor = &world.CreateObject("Monitor", &rigObject.GetTransform()).GetTransform();
    monitor->SetLocalPosition({0, 3, 6});
    // Hidden at first, so that the tilt test can see the monitor being switched on.
    monitor->Object().SetActive(false);
    mover->cameraTransform = camera;
    mover->monitorTransform = monitor;
    // A straight curve from 0 to 1 makes the share of the way covered equal to the share of the
    // time passed, which lets the tests work out positions with a plain Lerp.
    mover->resetPosCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    RunFrames(1);
  }
  engine::Transform& Rig() { return mover->GetTransform(); }

  CameraMover* mover = nullptr;
  engine::Transform* camera = nullptr;
  engine::Transform* monitor = nullptr;
};

// The limits are read right after the call, with no frame in between, so FullResetCam must set
// them itself and not leave them to the glide. The zero pair gives 1 and -5, the y and z of the
// playing position.
TEST_F(CameraRig, TheRoundStartSetsTheDragLimitsFromTheNinthRow) {
  EXPECT_FLOAT_EQ(mover->maxValueY, 3.65f) << "before the first round, the constructor's limits";
  EXPECT_FLOAT_EQ(mover->maxValueZ, -5.0f);
  mover->FullResetCam(20, {2, 3});
  EXPECT_FLOAT_EQ(mover->maxValueY, 3);
  EXPECT_FLOAT_EQ(mover->maxValueZ, -2);
  mover->FullResetCam(20, {0, 0});  // fewer than nine rows
  EXPECT_FLOAT_EQ(mover->maxValueY, 1);
  EXPECT_FLOAT_EQ(mover->maxValueZ, -5);
}

TEST_F(CameraRig, GlidesFromTheMenuViewToThePlayingPositionAlongItsCurve) {
  mover->FullResetCam(20, {2, 3});
  // Frames last 1/64 s, so the first step plus 31 frames make 32/64 = 0.5 of the glide. The 40
  // frames below bring it to 72 steps, beyond the 64 it needs.
  RunFrames(31);  // the glide takes its first step as it starts: half of the one-second glide
  ExpectNear(Rig().Position(), engine::Lerp(CameraMover::kMenuPosition, {0, 1, -5}, 0.5f));
  EXPECT_TRUE(mover->IsGliding());
  RunFrames(40);
  ExpectNear(Rig().Position(), {0, 1, -5});
  EXPECT_FALSE(mover->IsGliding());
}

// With a duration of zero the rig stays at the menu view; it does not jump to the playing
// position.
TEST_F(CameraRig, AGlideOfNoLengthMovesNothing) {
  mover->resetPosTime = 0;
  mover->FullResetCam(20, {2, 3});
  RunFrames(10);
  ExpectNear(Rig().Position(), CameraMover::kMenuPosition);
}

TEST_F(CameraRig, AnOvershootingCurveCarriesTheRigPastTheEndAndBack) {
  mover->resetPosCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
  mover->FullResetCam(0, {2, 3});
  float lowest = Rig().Position().y;
  // Seventy frames outlast the 64 steps of the glide, so the loop sees the dip in the middle as
  // well as the settled end.
  for (int frame = 0; frame < 70; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, Rig().Position().y);
  }
  EXPECT_LT(lowest, 0) << "halfway the curve reads 1.5: 15 + 1.5 * (1 - 15) = -6";
  ExpectNear(Rig().Position(), {0, 1, -5});
}

// A second glide starts from where the rig is now, not from the menu view. It takes one step
// inside the call and one in the next frame, which makes 2/64 of the way from start; an old glide
// still running would write another position over it.
TEST_F(CameraRig, ANewGlideReplacesOneStillRunning) {
  mover->FullResetCam(0, {2, 3});
  RunFrames(16);
  const engine::Vec3 start = Rig().Position();
  mover->FullResetCam(0, {2, 3});  // a round started within the glide
  EXPECT_EQ(world.Routines().RunningCount(mover), 1u) << "one glide writes the position";
  RunFrames(1);
  ExpectNear(Rig().Position(), engine::Lerp(start, {0, 1, -5}, 2.0f / 64));
}

// Children normally follow their parent's turn. Here the camera and the monitor must keep their
// place in the world, and the camera its facing too, while the camera is still a child of the rig
// afterwards.
TEST_F(CameraRig, TheTiltTurnsOnlyTheRigsAxes) {
  const engine::Vec3 cameraAt = camera->Position();
  const engine::Vec3 monitorAt = monitor->Position();
  const engine::Quat cameraFacing = camera->Rotation();
  mover->SetCamAngle(30);
  ExpectNear(camera->Position(), cameraAt);
  ExpectNear(monitor->Position(), monitorAt);
  // The dot product of two unit quaternions is 1 when they describe the same rotation, so this
  // compares facings without going through Euler angles.
  EXPECT_NEAR(glm::dot(camera->Rotation(), cameraFacing), 1, 1e-5);
  EXPECT_EQ(&camera->Parent()->Object(), &mover->GetObject());
  EXPECT_TRUE(monitor->Object().ActiveSelf()) << "the tilt shows the monitor";
  ExpectNear(Rig().EulerAngles(), {30, 0, 0}, 1e-3f);
}

struct DragCase {
  const char* name;
  engine::Vec3 from;
  float maxY, maxZ;
  float step;  // pointer travel in one move
  engine::Vec3 expected;
};

class Drag : public CameraRig, public testing::WithParamInterface<DragCase> {};

// No frame runs between the calls, so ChangePosition itself must move the rig and apply the
// limits. Positive travel lowers y: from 3, a step of 1 gives 2.
TEST_P(Drag, MovesAlongTheRigsDownAxisWithinItsLimits) {
  const DragCase& c = GetParam();
  mover->slideSpeed = 64;  // one unit of pointer travel moves the rig one unit in a 1/64 s frame
  mover->maxValueY = c.maxY;
  mover->maxValueZ = c.maxZ;
  Rig().SetPosition(c.from);
  mover->SetStartPoint(10);
  mover->ChangePosition(10 + c.step);
  ExpectNear(Rig().Position(), c.expected);
}

// In "below", 1.5 - 1 = 0.5 is raised to the floor of 1; in "above", 3 + 2 = 5 is cut to 3.65. The
// crossed depth bounds, -5 below and -6 above, are a case for which std::clamp has no defined
// result, so the order in which the bounds are applied matters.
INSTANTIATE_TEST_SUITE_P(
    Limits, Drag,
    testing::Values(DragCase{"inside", {0, 3, -5}, 3.65f, -5, 1, {0, 2, -5}},
                    DragCase{"below", {0, 1.5f, -5}, 3.65f, -5, 1, {0, 1, -5}},
                    DragCase{"above", {0, 3, -5}, 3.65f, -5, -2, {0, 3.65f, -5}},
                    DragCase{"depthInside", {0, 2, -4}, 3.65f, -3, 0, {0, 2, -4}},
                    DragCase{"xUnlimited", {7, 2, -5}, 3.65f, -5, 0, {7, 2, -5}},
                    // A ninth row in front of the rig crosses the depth bounds: the upper one wins.
                    DragCase{"crossedBounds", {0, 2, -5}, 3.65f, -6, 0, {0, 2, -6}}),
    [](const testing::TestParamInfo<DragCase>& param) { return param.param.name; });

TEST_F(CameraRig, InertiaDriftsTheWayOfTheLastStepAndStopsAboutAHundredFramesLater) {
  mover->slideSpeed = 1;
  // A start at 50 under a limit of 100 leaves room on both sides, so the drift ends by itself and
  // not at a limit.
  mover->maxValueY = 100;
  Rig().SetPosition({0, 50, -5});
  mover->SetStartPoint(0);
  mover->ChangePosition(1);  // a step of +1 moves the rig down
  const float afterDrag = Rig().Position().y;
  mover->StartAutoSwiping();
  RunFrames(1);
  EXPECT_LT(Rig().Position().y, afterDrag) << "the drift keeps the direction of the drag";
  int frames = 1;
  float last = Rig().Position().y;
  while (frames < 200) {
    RunFrames(1);
    ++frames;
    // Exact equality is meant: a drift that has become slow still changes y, and only a frame
    // without any movement counts as the end. The bound of 200 keeps the loop finite if that frame
    // does not come.
    if (Rig().Position().y == last) break;
    last = Rig().Position().y;
  }
  EXPECT_NEAR(frames, 100, 2);
  // The drift is started and stopped with no frame in between, so even its first step must not
  // appear in the five frames that follow.
  mover->StartAutoSwiping();
  mover->ForceStopAutoSwipe();
  last = Rig().Position().y;
  RunFrames(5);
  EXPECT_FLOAT_EQ(Rig().Position().y, last) << "a stopped drift moves no more";
}

class SlideSurface : public testing_support::SceneTest {};

// Travel is measured from the previous pointer position. Pressed at 10, a move to 12 takes y from
// 5 to 3, and a move back to 11 is a travel of -1 and gives 4; adding the distance from the press
// a second time would give 2. Moves before the press and after the release do nothing.
TEST_F(SlideSurface, SlidesItsTargetOnlyWhileHeld) {
  auto& target = world.CreateObject("Target").GetTransform();
  target.SetPosition({1, 5, 2});
  auto& slider = world.CreateObject("Surface").AddComponent<KissScreen::Slider>();
  slider.camTransform = &target;
  slider.slideSpeed = 64;
  RunFrames(1);
  slider.OnPointerMove({{0, 20}, {0, 0}, 0});
  ExpectNear(target.Position(), {1, 5, 2});
  slider.OnPointerDown({{0, 10}, {0, 0}, 0});
  slider.OnPointerMove({{0, 12}, {0, 0}, 0});
  ExpectNear(target.Position(), {1, 3, 2});
  slider.OnPointerMove({{0, 11}, {0, 0}, 0});
  ExpectNear(target.Position(), {1, 4, 2});
  slider.OnPointerUp({{0, 11}, {0, 0}, 0});
  slider.OnPointerMove({{0, 30}, {0, 0}, 0});
  ExpectNear(target.Position(), {1, 4, 2});
}

// 0.25 and 0.75 are exact in binary, so times ten they are true halves: 2.5 goes to the even 2 and
// 7.5 to the even 8. Rounding halves away from zero, as std::round does, would turn 0.25 into 0.3.
TEST(GyroRate, MovesInStepsOfATenthWithHalvesToEven) {
  const std::pair<float, float> table[] = {{0.04f, 0},    {0.06f, 0.1f},   {0.25f, 0.2f},
                                           {0.75f, 0.8f}, {-0.25f, -0.2f}, {1.0f, 1.0f}};
  for (const auto& [rate, input] : table) EXPECT_FLOAT_EQ(GyroController::Quantize(rate), input) << rate;
}

class GyroTilt : public testing_support::SceneTest {
 protected:
  // The gyroscope's state is static and outlasts the fixture, so it is detached again for the next
  // test.
  ~GyroTilt() override { engine::Gyroscope::Attach(false); }
  GyroController& Make(bool present, bool invertHorizontal = false) {
    engine::Gyroscope::Attach(present);
    auto& object = world.CreateObject("Tilted");
    // The sensor's presence and the inversion are settled while the object is off, so the
    // controller becomes active with both in place.
    object.SetActive(false);
    auto& gyro = object.AddComponent<GyroController>();
    gyro.horizontalInvert = invertHorizontal;
    object.SetActive(true);
    return gyro;
  }
};

// A rate of 0.5 over one second at 10 degrees per unit adds 5 degrees. A rate of 100 would add
// 1000 in the next second, so the total is held at 90, and at -90 on the axis turned the other
// way.
TEST_F(GyroTilt, AccumulatesTheRateWithinItsLimits) {
  GyroController& gyro = Make(true);
  EXPECT_TRUE(gyro.isGyro);
  EXPECT_TRUE(engine::Gyroscope::Enabled());
  engine::Gyroscope::SetRate({0.5f, -0.04f, 3});
  RunFrames(64);  // one second: 10 degrees per unit of input
  EXPECT_NEAR(gyro.totalRot.x, 5, 0.01f);
  EXPECT_FLOAT_EQ(gyro.totalRot.y, 0) << "a rate below 0.05 gives nothing";
  EXPECT_FLOAT_EQ(gyro.totalRot.z, 0) << "the third axis takes no input";
  engine::Gyroscope::SetRate({100, -100, 0});
  RunFrames(64);
  EXPECT_FLOAT_EQ(gyro.totalRot.x, 90);
  EXPECT_FLOAT_EQ(gyro.totalRot.y, -90);
}

TEST_F(GyroTilt, AnInvertedAxisTiltsTheOtherWay) {
  GyroController& gyro = Make(true, true);
  engine::Gyroscope::SetRate({0.5f, 0, 0});
  RunFrames(64);
  EXPECT_NEAR(gyro.totalRot.x, -5, 0.01f);
}

// With a sensor, this rate would add about 1.6 degrees in ten frames, so a total of zero shows
// that the rate is ignored.
TEST_F(GyroTilt, WithoutAGyroscopeNothingTilts) {
  GyroController& gyro = Make(false);
  EXPECT_FALSE(gyro.isGyro);
  engine::Gyroscope::SetRate({1, 1, 0});
  RunFrames(10);
  EXPECT_FLOAT_EQ(gyro.totalRot.x, 0);
}

}  // namespace
