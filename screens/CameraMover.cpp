#include "screens/CameraMover.h"

#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"

namespace Managers::Camera {

void CameraMover::MainMenuCameraSettings() { GetTransform().SetPosition(kMenuPosition); }

void CameraMover::FullResetCam(float degree, engine::Vec2 yzClamp) {
  maxValueZ = yzClamp.y - 5;
  maxValueY = yzClamp.x + 1;
  SetCamAngle(degree);
  StartRoutine(Glide());
}

void CameraMover::SetCamAngle(float degree) {
  // The camera and the monitor keep their place in the world; only the rig's axes turn.
  if (monitorTransform) monitorTransform->SetParent(nullptr, true);
  if (cameraTransform) cameraTransform->SetParent(nullptr, true);
  GetTransform().SetRotation(engine::QuatFromEuler({degree, 0, 0}));
  if (cameraTransform) cameraTransform->SetParent(&GetTransform(), true);
  if (monitorTransform) {
    monitorTransform->SetParent(&GetTransform(), true);
    monitorTransform->Object().SetActive(true);
  }
}

void CameraMover::ResetCamPos() { StartRoutine(Glide()); }

engine::Routine CameraMover::Glide() {
  const engine::Vec3 start = GetTransform().Position();
  float elapsed = 0;
  while (elapsed < resetPosTime) {
    elapsed += static_cast<float>(Time().DeltaTime());
    const float t = resetPosTime > 0 ? elapsed / resetPosTime : 1.0f;
    GetTransform().SetPosition(engine::Lerp(start, kPlayingPosition, resetPosCurve.Evaluate(t)));
    co_await engine::NextFrame();
  }
  GetTransform().SetPosition(kPlayingPosition);
}

}  // namespace Managers::Camera
