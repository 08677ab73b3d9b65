/*
 * Stateless helpers: random picks, copies with some components replaced, conversion between
 * clockwise degrees and unit vectors, and small lookups. The random ones draw from the caller's
 * stream, so the number and order of draws affect what later callers get. RandomIndex backs the
 * header's element-picking templates.
 */
#include "core/Extension.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

// `chance` is the likelihood of keeping the sign: at 0.3, a draw of 0.7 negates origin.
float Extension::MinusChance(engine::Random& random, float origin, float chance) {
  return chance < random.Range(0.0f, 1.0f) ? -origin : origin;
}

Option Extension::GetValue(engine::Random& random, const std::vector<OptionData>& listOptionsData) {
  float total = 0;
  for (const auto& option : listOptionsData) total += option.Weight;
  const float draw = random.Range(0.0f, total);
  float running = 0;
  for (const auto& option : listOptionsData) {
    // A draw of exactly 0 would otherwise hand the pick to a leading entry of weight 0.
    if (option.Weight <= 0 && total > 0) continue;
    running += option.Weight;
    // With weights 1 and 3, a draw of 2.5 passes the first entry (1) and stops at the second (4).
    if (running >= draw) return option.MyOption;
  }
  return Option::A;
}

// An absent component keeps origin's value; a supplied 0 replaces it.
engine::Color Extension::With(engine::Color origin, std::optional<float> r, std::optional<float> g,
                              std::optional<float> b, std::optional<float> a) {
  return {r.value_or(origin.r), g.value_or(origin.g), b.value_or(origin.b), a.value_or(origin.a)};
}

engine::Vec3 Extension::With(engine::Vec3 origin, std::optional<float> x, std::optional<float> y,
                             std::optional<float> z) {
  return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(origin.z)};
}

engine::Vec2 Extension::With(engine::Vec2 origin, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(origin.x), y.value_or(origin.y)};
}

std::vector<engine::Transform*> Extension::GetChildren(const engine::Transform& parent) {
  return {parent.Children().begin(), parent.Children().end()};
}

engine::Vec2 Extension::GetPoint(float degree) {
  // Turns a clockwise angle from +y into a counterclockwise one from +x: 90 becomes 360, giving
  // (1, 0).
  const float angle = (360.0f - degree + 90.0f) / engine::kRadToDeg;
  return {std::cos(angle), std::sin(angle)};
}

float Extension::GetDegree(engine::Vec2 coordinate) {
  // A vector a hair longer than 1 would make acos and asin return NaN.
  const float x = std::clamp(coordinate.x, -1.0f, 1.0f);
  const float y = std::clamp(coordinate.y, -1.0f, 1.0f);
  float a = std::acos(x) * engine::kRadToDeg;
  // acos covers only the upper half, so y's sign picks the quadrant: (0, -1) becomes 270 here and
  // returns 180.
  if (y < 0 && x >= 0) a = 360.0f + std::asin(y) * engine::kRadToDeg;
  if (y < 0 && x < 0) a = a + 2.0f * (180.0f - a);
  return 360.0f - a + 90.0f;
}

int Extension::ExceptRange(engine::Random& random, int /*origin*/, int min, int max,
                           const std::vector<int>& listExcept) {
  bool anyAllowed = false;
  for (int value = min; value < max && !anyAllowed; ++value)
    anyAllowed = std::find(listExcept.begin(), listExcept.end(), value) == listExcept.end();
  if (!anyAllowed) throw std::invalid_argument("ExceptRange: every value of the range is excluded");
  // Rejected values use up draws too, so the exclusions affect how far the stream advances.
  for (;;) {
    const int value = random.Range(min, max);
    if (std::find(listExcept.begin(), listExcept.end(), value) == listExcept.end()) return value;
  }
}

float Extension::GetAnimationClipLength(const engine::Animator& origin, const std::string& clipName) {
  float length = 0;
  if (const auto* controller = origin.Controller())
    for (const auto& clip : controller->clips)
      if (clip.name.find(clipName) != std::string::npos) length = static_cast<float>(clip.length);
  return length;
}

std::size_t Extension::RandomIndex(engine::Random& random, std::size_t count) {
  // Must precede the draw, whose upper bound is exclusive: a count of 0 leaves no valid index.
  if (count == 0) throw std::out_of_range("random pick from an empty list");
  return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
}
