#define GLM_ENABLE_EXPERIMENTAL
#include "platform/engine/Math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtx/euler_angles.hpp>

namespace engine {
namespace {

float Wrap360(float degrees) noexcept {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Rounding can land exactly on 360 for tiny negative inputs.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  // Values that are 0 within float noise read as 0, not 359.99998.
  if (360.0f - wrapped < 1e-4f) wrapped = 0.0f;
  return wrapped;
}

}  // namespace

Quat QuatIdentity() noexcept { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

Quat QuatFromEuler(Vec3 degrees) noexcept {
  // No turn at all (the most common by far: every part a model places upright) is the identity,
  // exactly what the conversion below gives for it. Only a true +0 takes the short way, so the
  // sign of a zero coming out stays what the conversion would make it.
  if (std::bit_cast<std::uint32_t>(degrees.x) == 0 && std::bit_cast<std::uint32_t>(degrees.y) == 0 &&
      std::bit_cast<std::uint32_t>(degrees.z) == 0)
    return QuatIdentity();
  const Vec3 r = glm::radians(degrees);
  return glm::normalize(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

Vec3 EulerDegrees(Quat rotation) noexcept {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Vec3 Rotate(Quat rotation, Vec3 v) noexcept { return rotation * v; }

Vec3 Lerp(Vec3 from, Vec3 to, float t) noexcept { return from + (to - from) * t; }
float Lerp(float from, float to, float t) noexcept { return from + (to - from) * t; }

Color Lerp(const Color& from, const Color& to, float t) noexcept {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) noexcept {
  t = std::clamp(t, 0.0f, 1.0f);
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < 1e-6f || toLength < 1e-6f) return Lerp(from, to, t);
  const Vec3 a = from / fromLength;
  const Vec3 b = to / toLength;
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  const float length = Lerp(fromLength, toLength, t);
  if (angle < 1e-5f) return glm::normalize(Lerp(a, b, t)) * length;
  // Opposite directions have no plane of their own: turn about any axis square to them.
  Vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {
    axis = glm::cross(a, Vec3{1, 0, 0});
    if (glm::length(axis) < 1e-6f) axis = glm::cross(a, Vec3{0, 1, 0});
  }
  const Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
  return (turn * a) * length;
}

}  // namespace engine
