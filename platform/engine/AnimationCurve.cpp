#include "platform/engine/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
  std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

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

float AnimationCurve::Evaluate(float time) const noexcept {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
  return Interpolate(*(next - 1), *next, time);
}

float AnimationCurve::Evaluate(float time, std::uint16_t& segment) const noexcept {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The segment from key a to key b holds `time` when a's time <= time < b's: b is then the
  // first key after `time`, the one the search finds.
  std::size_t a = segment;
  if (a + 1 >= _keys.size() || _keys[a].time > time || time >= _keys[a + 1].time) {
    if (a + 2 < _keys.size() && _keys[a + 1].time <= time && time < _keys[a + 2].time) {
      ++a;  // the next segment: a clip played forward
    } else {
      const auto next =
          std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
      a = static_cast<std::size_t>(next - _keys.begin()) - 1;
    }
    segment = static_cast<std::uint16_t>(a);
  }
  return Interpolate(_keys[a], _keys[a + 1], time);
}

}  // namespace engine
