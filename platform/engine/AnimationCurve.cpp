#include "platform/engine/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
  std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  if (_keys.empty()) return;
  _segments.reserve(_keys.size());
  for (std::size_t i = 0; i + 1 < _keys.size(); ++i) {
    const CurveKey& a = _keys[i];
    const CurveKey& b = _keys[i + 1];
    // The Hermite cubic through a and b, whose tangents are slopes per unit time, written as a
    // polynomial in the time since a (worked in double, then kept in float).
    const double span = static_cast<double>(b.time) - a.time;
    Segment segment{a.time, b.value, 0, 0, 0};  // a segment of no length is never sampled
    if (span > 0) {
      const double v0 = a.value, v1 = b.value, m0 = a.outTangent, m1 = b.inTangent;
      const double slope = (v1 - v0) / span;
      segment.c0 = a.value;
      segment.c1 = a.outTangent;
      segment.c2 = static_cast<float>((3 * slope - 2 * m0 - m1) / span);
      segment.c3 = static_cast<float>((m0 + m1 - 2 * slope) / (span * span));
    }
    _segments.push_back(segment);
  }
  _segments.push_back({_keys.back().time, _keys.back().value, 0, 0, 0});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const noexcept {
  std::uint16_t segment = 0;
  return Locate(time, segment);
}

float AnimationCurve::Locate(float time, std::uint16_t& segment) const noexcept {
  if (_keys.empty()) return 0;
  // Written so a time that is not a number holds the first key's value too.
  if (!(time > _keys.front().time)) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The segment that starts at key a holds `time` when a's time <= time < the next key's: the
  // next key is the first after `time`, the one the search finds. The segment after a lap's
  // last one is tried first: a clip played forward.
  std::size_t a = segment;
  const Segment* s = _segments.data();
  const std::size_t last = _segments.size() - 1;  // the end of the segment before it
  if (a + 2 <= last && s[a + 1].start <= time && time < s[a + 2].start) {
    ++a;
  } else {
    const Segment* next =
        std::upper_bound(s, s + last + 1, time, [](float t, const Segment& other) { return t < other.start; });
    // A time strictly between the ends (a number, so the checks above were decided) lands after
    // the first start and at or before the last one.
    a = static_cast<std::size_t>(next - s) - 1;
  }
  segment = static_cast<std::uint16_t>(a);
  return s[a].At(time);
}

}  // namespace engine
