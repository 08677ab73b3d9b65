#pragma once

#include <algorithm>

namespace Utils {

// Linear remapping between ranges. A source range of zero width divides by zero: the result is
// then infinite or not a number, as the float arithmetic gives it.
class FloatExtensions {
 public:
  FloatExtensions() = delete;

  [[nodiscard]] static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return toMin + (value - fromMin) / (fromMax - fromMin) * (toMax - toMin);
  }
  static void Remapped(float& value, float fromMin, float fromMax, float toMin, float toMax) {
    value = Remap(value, fromMin, fromMax, toMin, toMax);
  }
  [[nodiscard]] static float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return std::clamp(Remap(value, fromMin, fromMax, toMin, toMax), std::min(toMin, toMax), std::max(toMin, toMax));
  }
  static void RemappedClamped(float& value, float fromMin, float fromMax, float toMin, float toMax) {
    value = RemapClamped(value, fromMin, fromMax, toMin, toMax);
  }
  [[nodiscard]] static float Remap01(float value, float fromMin, float fromMax) {
    return (value - fromMin) / (fromMax - fromMin);
  }
  static void Remapped01(float& value, float fromMin, float fromMax) { value = Remap01(value, fromMin, fromMax); }
};

}  // namespace Utils
