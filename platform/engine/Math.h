#pragma once

// The value types every layer shares. Coordinates follow the original engine's convention:
// x right, y up, z forward (left-handed); rotations are unit quaternions, and Euler angles are in
// degrees, applied z first, then x, then y.
#include <cstddef>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr float kRadToDeg = 57.29578f;

// Where item `k` of a row of `count` (k < count) stands, `spacing` apart, the row centred on 0.
[[nodiscard]] constexpr float CentredOffset(std::size_t k, std::size_t count, float spacing) noexcept {
  return (static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

[[nodiscard]] Quat QuatIdentity() noexcept;
// A rotation from Euler angles in degrees (z, then x, then y).
[[nodiscard]] Quat QuatFromEuler(Vec3 degrees) noexcept;
// The Euler angles of a rotation, each in [0, 360).
[[nodiscard]] Vec3 EulerDegrees(Quat rotation) noexcept;
// Rotates a vector.
[[nodiscard]] Vec3 Rotate(Quat rotation, Vec3 v) noexcept;
// Linear interpolation, t not clamped.
[[nodiscard]] Vec3 Lerp(Vec3 from, Vec3 to, float t) noexcept;
[[nodiscard]] float Lerp(float from, float to, float t) noexcept;
[[nodiscard]] Color Lerp(const Color& from, const Color& to, float t) noexcept;
// Spherical interpolation of two vectors from the origin: the direction turns by the fraction `t`
// of the angle between them and the length moves linearly; `t` is clamped to 0..1.
[[nodiscard]] Vec3 Slerp(Vec3 from, Vec3 to, float t) noexcept;

}  // namespace engine
