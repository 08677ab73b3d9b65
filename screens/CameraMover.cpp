#include "screens/CameraMover.h"

#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"

namespace Managers::Camera {
namespace {

// Raised to the lower bound when below it, else lowered to the upper bound when above it; with
// the bounds crossed (a row in front of the rig) the upper bound wins for everything at or above
// the lower one.
float Limit(float value, float lower, float upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

}  // namespace

engine::Transform& CameraMover::Rig() const {
  return cameraControllerTransform ? *cameraControllerTransform : GetTransform();
}

void CameraMover::MainMenuCameraSettings() { Rig().SetPosition(kMenuPosition); }

void CameraMover::FullResetCam(float degree, engine::Vec2 yzClamp) {
  maxValueZ = yzClamp.y - 5;
  maxValueY = yzClamp.x + 1;
  SetCamAngle(degree);
  ResetCamPos();
}

void CameraMover::SetCamAngle(float degree) {
  // The camera and the monitor keep their place in the world; only the rig's axes turn.
  engine::Transform& rig = Rig();
  if (monitorTransform) monitorTransform->SetParent(nullptr, true);
  if (cameraTransform) cameraTransform->SetParent(nullptr, true);
  rig.SetRotation(engine::QuatFromEuler({degree, 0, 0}));
  if (cameraTransform) cameraTransform->SetParent(&rig, true);
  if (monitorTransform) {
    monitorTransform->SetParent(&rig, true);
    monitorTransform->Object().SetActive(true);
  }
}

// A glide still running when the next round starts would write the position beside the new one
// every frame: the new glide replaces it.
void CameraMover::ResetCamPos() {
  StopRoutine(_glideRoutine);
  _glideRoutine = StartRoutine(CamGoesToPoint());
}

engine::Routine CameraMover::CamGoesToPoint() {
  engine::Transform& rig = Rig();
  const engine::Vec3 start = rig.Position();
  const engine::Vec3 end = PlayingPosition();
  float elapsed = 0;
  while (elapsed < resetPosTime) {
    elapsed += static_cast<float>(Time().DeltaTime());
    // The curve's value is used as it is: a curve that overshoots carries the rig past the end.
    const float k = resetPosCurve.Evaluate(elapsed / resetPosTime);
    rig.SetPosition(start + k * (end - start));
    co_await engine::NextFrame();
  }
}

void CameraMover::ClampRig() {
  engine::Transform& rig = Rig();
  engine::Vec3 position = rig.Position();
  position.y = Limit(position.y, _minValueY, maxValueY);
  position.z = Limit(position.z, _minValueZ, maxValueZ);
  rig.SetPosition(position);
}

void CameraMover::ChangePosition(float y) {
  _diff = y - _startPoint;
  engine::Transform& rig = Rig();
  rig.SetPosition(rig.Position() - rig.Up() * (_diff * static_cast<float>(Time().DeltaTime()) * slideSpeed));
  ClampRig();
  _startPoint = y;
}

void CameraMover::StartAutoSwiping() {
  ForceStopAutoSwipe();
  _autoSwipingRoutine = StartRoutine(AutoSwiping());
}

void CameraMover::ForceStopAutoSwipe() {
  StopRoutine(_autoSwipingRoutine);
  _autoSwipingRoutine = {};
}

// The rig keeps drifting the way the last drag step went, slowing by `brake` a frame.
engine::Routine CameraMover::AutoSwiping() {
  float speed = std::abs(_diff);
  const float sign = _diff >= 0 ? -1.0f : 1.0f;
  while (speed > 0.01f) {
    engine::Transform& rig = Rig();
    rig.SetPosition(rig.Position() + rig.Up() * (sign * static_cast<float>(Time().DeltaTime()) * slideSpeed * speed));
    ClampRig();
    speed -= brake;
    co_await engine::NextFrame();
  }
}

}  // namespace Managers::Camera
