#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Managers::Camera {

// The camera rig: the menu view above the stadium, the glide to the playing position at each
// round start, and a drag with inertia along the rig's tilted up axis. The camera and the monitor
// are children of the rig, so the monitor keeps its place in view wherever the rig goes.
class CameraMover : public engine::Component {
 public:
  engine::Transform* cameraControllerTransform = nullptr;  // the rig; its own transform when left empty
  engine::Transform* cameraTransform = nullptr;
  engine::Transform* monitorTransform = nullptr;
  float resetPosTime = 1.0f;
  engine::AnimationCurve resetPosCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float slideSpeed = 1.0f;
  float brake = 0.01f;
  float maxValueY = 3.65f;
  float maxValueZ = -5.0f;

  static constexpr engine::Vec3 kMenuPosition{0, 15, 0};

  void MainMenuCameraSettings();
  void FullResetCam(float degree, engine::Vec2 yzClamp);
  void SetCamAngle(float degree);
  void ResetCamPos();

  // The drag: the pointer's height at the press, at each move, then the release.
  void SetStartPoint(float newY) noexcept { _startPoint = newY; }
  void ChangePosition(float y);
  void StartAutoSwiping();
  void ForceStopAutoSwipe();

  [[nodiscard]] engine::Vec3 PlayingPosition() const noexcept { return {0, _minValueY, _minValueZ}; }
  [[nodiscard]] bool IsGliding() const { return IsRoutineRunning(_glideRoutine); }

 private:
  engine::Transform& Rig() const;
  engine::Routine CamGoesToPoint();
  engine::Routine AutoSwiping();
  void ClampRig();

  float _startPoint = 0;
  float _diff = 0;
  engine::RoutineHandle _autoSwipingRoutine;
  engine::RoutineHandle _glideRoutine;
  float _minValueY = 1;
  float _minValueZ = -5;
};

}  // namespace Managers::Camera
