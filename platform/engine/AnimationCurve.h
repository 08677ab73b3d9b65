#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes going in and out of it.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A curve of cubic Hermite segments between keys, held constant before the first key and after
// the last one.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and ends slowly.
  [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  [[nodiscard]] float Evaluate(float time) const noexcept;
  // The same value, looked for first in the segment `segment` names (a caller that samples one
  // curve at times close together keeps it), which then names the segment `time` is in.
  [[nodiscard]] float Evaluate(float time, std::uint16_t& segment) const noexcept;
  [[nodiscard]] const std::vector<CurveKey>& Keys() const noexcept { return _keys; }

 private:
  [[nodiscard]] static float Interpolate(const CurveKey& a, const CurveKey& b, float time) noexcept;

  std::vector<CurveKey> _keys;  // sorted by time
};

}  // namespace engine
