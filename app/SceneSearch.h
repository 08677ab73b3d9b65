#pragma once

#include <string_view>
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

// The direct child of `parent` with this name, shown or hidden, or null.
inline engine::SceneObject* Child(engine::SceneObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->GetTransform().Children())
    if (child->Object().Name() == name) return &child->Object();
  return nullptr;
}

}  // namespace app
