/*
 * Finds the nearest box a ray hits by taking the ray into each box's local space, where the faces
 * line up with the axes, and clipping it there. Raycast compares the world distances HitBox
 * returns and keeps the smallest; on an exact tie the collider found first stays.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/World.h"

namespace engine {
namespace {

// Slab test in the box's own space.
std::optional<float> HitBox(const BoxCollider& box, const Ray& ray) {
  const Transform& transform = box.GetTransform();
  const glm::mat4 toLocal = glm::inverse(transform.LocalToWorld());
  // With w = 1 the point takes the translation, with w = 0 the direction does not.
  const Vec3 origin = Vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - box.center;
  const Vec3 direction = Vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  const Vec3 half = box.size * 0.5f;
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to two faces misses unless it starts between them; going on would divide by
    // almost zero.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-half[axis] - origin[axis]) / direction[axis];
    float t2 = (half[axis] - origin[axis]) / direction[axis];
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box only where all slabs overlap: spans 2 to 5 and 4 to 7 leave 4 to
    // 5.
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return std::nullopt;
  }
  // The box lies behind the ray. For a ray starting inside, `near` is negative and the exit face
  // is the hit.
  if (far < 0) return std::nullopt;
  // The parameter is in local units: map the hit back to a world distance.
  const float t = near >= 0 ? near : far;
  const Vec3 worldPoint = transform.TransformPoint(origin + box.center + direction * t);
  return glm::length(worldPoint - ray.origin);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> best;
  for (BoxCollider* collider : world.FindAll<BoxCollider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const auto distance = HitBox(*collider, ray);
    if (!distance || *distance > maxDistance) continue;
    if (!best || *distance < best->distance)
      best = RaycastHit{collider, ray.origin + ray.direction * *distance, *distance};
  }
  return best;
}

}  // namespace engine
