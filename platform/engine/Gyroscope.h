#pragma once

#include "platform/engine/Math.h"

namespace engine {

// The device's gyroscope. The desktop has none; the headless front end and tests attach a
// stand-in whose rotation rate a script sets.
class Gyroscope {
 public:
  [[nodiscard]] static bool Supported() noexcept;
  static void SetEnabled(bool enabled) noexcept;
  [[nodiscard]] static bool Enabled() noexcept;
  // Radians per second about each axis, bias removed; zero while disabled or absent.
  [[nodiscard]] static Vec3 RotationRateUnbiased() noexcept;

  // The stand-in: attach or remove the device, and set the rate it reports.
  static void Attach(bool present) noexcept;
  static void SetRate(Vec3 radiansPerSecond) noexcept;
};

}  // namespace engine
