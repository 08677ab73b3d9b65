#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Pointer.h"

namespace engine {

class SceneObject;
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

// Delivers pointer events to the handlers on one object: a press and a release on the same
// object also make a click.
class PointerRouter {
 public:
  static void Down(SceneObject& target, const PointerEvent& event);
  static void Up(SceneObject& target, const PointerEvent& event);
  static void Click(SceneObject& target, const PointerEvent& event);
  // A tap: press, release and click on one object, as a quick touch gives them.
  static void Tap(SceneObject& target, const PointerEvent& event = {});
};

}  // namespace engine
