#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class World;

// A box the pointer can hit, centred on its object and scaled with it.
class BoxCollider : public Component {
 public:
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vec3 point{0, 0, 0};
  float distance = 0;
};

class Physics {
 public:
  // The nearest active collider along the ray.
  [[nodiscard]] static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance = 1000);
};

}  // namespace engine
