#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Tilts its own object from the phone's gyroscope, late in every frame.
class GyroController : public engine::Component {
 public:
  float speed = 10;            // degrees of tilt per second per unit of input
  engine::Vec2 limit{90, 90};  // x: about the X axis, y: about the Y axis
  bool horizontalInvert = false;
  bool verticalInvert = false;
  bool isGyro = false;
  engine::Vec3 totalRot{0, 0, 0};  // degrees, the object's local Euler angles
  float horizontalDirection = 0;
  float verticalDirection = 0;

  void MobileVersion(engine::Vec3 input);
  void UpdateInvert() noexcept;
  // Tilts toward the mouse instead, for a machine without a gyroscope.
  void EditorVersion(engine::Vec2 mouse, engine::Vec2 screenSize);

  // A rate in steps of 0.1, halves to the even neighbour: rates below 0.05 in size give 0.
  [[nodiscard]] static float Quantize(float rate) noexcept;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
};
