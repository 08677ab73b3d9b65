#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Managers::Camera {

// The camera rig: the menu view above the stadium, and the glide to the playing position at each
// round start. The camera and the monitor are children of the rig.
class CameraMover : public engine::Component {
 public:
  [[nodiscard]] static CameraMover* Instance() noexcept { return _instance.Get(); }

  engine::Transform* cameraTransform = nullptr;
  engine::Transform* monitorTransform = nullptr;
  float resetPosTime = 1.0f;
  engine::AnimationCurve resetPosCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float maxValueY = 3.65f;
  float maxValueZ = -5.0f;

  static constexpr engine::Vec3 kMenuPosition{0, 15, 0};
  static constexpr engine::Vec3 kPlayingPosition{0, 1, -5};

  void MainMenuCameraSettings();
  void FullResetCam(float degree, engine::Vec2 yzClamp);
  void SetCamAngle(float degree);
  void ResetCamPos();

 protected:
  void OnCreate() override { _instance = this; }

 private:
  engine::Routine Glide();

  static inline engine::Ref<CameraMover> _instance;
};

}  // namespace Managers::Camera
