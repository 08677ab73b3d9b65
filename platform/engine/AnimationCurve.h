#pragma once

#include <cstddef>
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
// the last one. Each segment's cubic is worked out once, as a polynomial in the time since the
// segment's first key, so a sample is the segment check and three multiply-adds.
class AnimationCurve {
  struct Segment;

 public:
  // Samples one curve at times close together (a track of a clip, frame after frame): it keeps
  // the segment it was last in, so a sample is nearly always one check and the cubic. The curve
  // must outlive it and not change.
  class Sampler {
   public:
    Sampler() = default;
    explicit Sampler(const AnimationCurve& curve) noexcept : _curve(&curve) {}
    [[nodiscard]] inline float operator()(float time) noexcept;

   private:
    const AnimationCurve* _curve = nullptr;
    const Segment* _at = nullptr;  // a segment between two keys, once one was sampled
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and ends slowly.
  [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // The value at `time`, searched for; a caller that samples one curve at times close together
  // keeps a Sampler instead.
  [[nodiscard]] float Evaluate(float time) const noexcept;
  [[nodiscard]] const std::vector<CurveKey>& Keys() const noexcept { return _keys; }

 private:
  // The cubic from one key to the next: c0 + c1 d + c2 d^2 + c3 d^3, d the time since `start`.
  struct Segment {
    float start;
    float c0, c1, c2, c3;

    [[nodiscard]] float At(float time) const noexcept {
      const float d = time - start;
      return ((c3 * d + c2) * d + c1) * d + c0;
    }
  };

  // The ends, and the search for the segment that holds `time` (which it then names).
  [[nodiscard]] float Locate(float time, std::uint16_t& segment) const noexcept;

  std::vector<CurveKey> _keys;  // sorted by time
  // One per pair of neighbouring keys, then one that starts at the last key and only ends the one
  // before it; none for an empty curve.
  std::vector<Segment> _segments;
};

// Inline: an animator samples every track of its clip each frame, nearly always in the segment
// it sampled the frame before.
float AnimationCurve::Sampler::operator()(float time) noexcept {
  // A segment between two keys is followed by at least the one that ends it. At the first key's
  // time only the first segment holds it: later ones may start there too (keys that share a
  // time), and the curve then still has the first key's value.
  const Segment* segments = _curve->_segments.data();
  if (_at && _at->start <= time && time < _at[1].start && (_at == segments || time > segments->start))
    return _at->At(time);
  auto segment = static_cast<std::uint16_t>(_at ? _at - segments : 0);
  const float value = _curve->Locate(time, segment);
  if (segment + 1u < _curve->_segments.size()) _at = segments + segment;
  return value;
}

}  // namespace engine
