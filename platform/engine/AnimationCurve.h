#pragma once

#include <algorithm>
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
  [[nodiscard]] inline float Evaluate(float time, std::uint16_t& segment) const noexcept;
  [[nodiscard]] const std::vector<CurveKey>& Keys() const noexcept { return _keys; }

 private:
  [[nodiscard]] static inline float Interpolate(const CurveKey& a, const CurveKey& b, float time) noexcept;

  std::vector<CurveKey> _keys;  // sorted by time
};

// Inline: an animator samples every track of its clip each frame.
float AnimationCurve::Interpolate(const CurveKey& a, const CurveKey& b, float time) noexcept {
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Hermite basis; the tangents are slopes per unit time, so they scale with the span.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * span * b.inTangent;
}

float AnimationCurve::Evaluate(float time, std::uint16_t& segment) const noexcept {
  const std::size_t count = _keys.size();
  if (count == 0) return 0;
  const CurveKey* keys = _keys.data();
  if (time <= keys[0].time) return keys[0].value;
  if (time >= keys[count - 1].time) return keys[count - 1].value;
  // The segment from key a to key b holds `time` when a's time <= time < b's: b is then the
  // first key after `time`, the one the search finds.
  std::size_t a = segment;
  if (a + 1 >= count || keys[a].time > time || time >= keys[a + 1].time) {
    if (a + 2 < count && keys[a + 1].time <= time && time < keys[a + 2].time) {
      ++a;  // the next segment: a clip played forward
    } else {
      const CurveKey* next =
          std::upper_bound(keys, keys + count, time, [](float t, const CurveKey& key) { return t < key.time; });
      a = static_cast<std::size_t>(next - keys) - 1;
    }
    segment = static_cast<std::uint16_t>(a);
  }
  return Interpolate(keys[a], keys[a + 1], time);
}

}  // namespace engine
