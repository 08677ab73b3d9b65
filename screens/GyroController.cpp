/*
 * Adds up gyroscope rates into a tilt angle and writes it to the object's local rotation. Each
 * late frame the rates are signed, rounded to tenths and passed to MobileVersion. The signs start
 * at 0, so UpdateInvert must run first, and again after an invert flag changes.
 */
#include "screens/GyroController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/Gyroscope.h"
#include "platform/engine/Transform.h"

void GyroController::OnCreate() {
  if (engine::Gyroscope::Supported()) {
    engine::Gyroscope::SetEnabled(true);
    isGyro = true;
  }
  UpdateInvert();
}

void GyroController::UpdateInvert() noexcept {
  horizontalDirection = horizontalInvert ? -1.0f : 1.0f;
  verticalDirection = verticalInvert ? -1.0f : 1.0f;
}

// For example, 0.27 becomes 2.7, rounds to 3 and returns 0.3.
float GyroController::Quantize(float rate) noexcept {
  // In single precision, as the device reports it; nearbyint rounds halves to even by default.
  return std::nearbyint(rate * 10.0f) / 10.0f;
}

void GyroController::OnLateFrame() {
  if (!isGyro) return;
  const engine::Vec3 rate = engine::Gyroscope::RotationRateUnbiased();
  MobileVersion({Quantize(horizontalDirection * rate.x), Quantize(verticalDirection * rate.y), 0});
}

void GyroController::MobileVersion(engine::Vec3 input) {
  // At speed 10, a rate of 0.5 held for one second adds 5 degrees.
  const float step = speed * static_cast<float>(Time().DeltaTime());
  totalRot.x = std::clamp(totalRot.x + step * input.x, -limit.x, limit.x);
  totalRot.y = std::clamp(totalRot.y + step * input.y, -limit.y, limit.y);
  totalRot.z += step * input.z;
  GetTransform().SetLocalEulerAngles(totalRot);
}

void GyroController::EditorVersion(engine::Vec2 mouse, engine::Vec2 screenSize) {
  // A mouse at three quarters of the width gives 0.75, hence 45 degrees before the limit; a screen
  // without size gives the centre.
  const auto fraction = [](float at, float size) { return size > 0 ? std::clamp(at / size, 0.0f, 1.0f) : 0.5f; };
  float h = std::clamp(-90 + 180 * fraction(mouse.x, screenSize.x), -limit.x, limit.x);
  float v = std::clamp(-90 + 180 * fraction(mouse.y, screenSize.y), -limit.y, limit.y);
  if (horizontalInvert) h = -h;
  if (verticalInvert) v = -v;
  engine::Transform& transform = GetTransform();
  const engine::Quat target = engine::QuatFromEuler({v, -h, 0});
  const float t = std::clamp(speed * static_cast<float>(Time().DeltaTime()) / 12.0f, 0.0f, 1.0f);
  transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), target, t));
}
