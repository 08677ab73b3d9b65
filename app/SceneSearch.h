#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace app {

// The first component of its type in the scene, on a shown or hidden object: the scene builders
// wire screens that start hidden.
template <typename T>
T* FindAnywhere(const engine::World& world) {
  std::vector<engine::SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    engine::SceneObject* object = stack.back();
    stack.pop_back();
    if (auto* found = object->GetComponent<T>()) return found;
    for (const engine::Transform* child : object->GetTransform().Children()) stack.push_back(&child->Object());
  }
  return nullptr;
}

}  // namespace app
