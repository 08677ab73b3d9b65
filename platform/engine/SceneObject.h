/*
 * Holds the state of a scene node, which owns its transform and components, and finds components
 * by type on the node or below it. AddComponent builds a component, marks it with data taken from
 * its type and hands it to Attach, which stores it and tells the world. Look-ups test the stored
 * list through ComponentCast; the searches in children recurse through the transform's children.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class World;

// A node of the scene: a name, an active flag, a transform and components. Only the world
// creates and destroys objects.
class SceneObject final : public Object {
 public:
  SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}
  ~SceneObject() override;

  [[nodiscard]] const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  [[nodiscard]] Transform& GetTransform() noexcept { return _transform; }
  [[nodiscard]] const Transform& GetTransform() const noexcept { return _transform; }
  [[nodiscard]] World& GetWorld() const noexcept { return _world; }

  [[nodiscard]] bool ActiveSelf() const noexcept { return _activeSelf; }
  [[nodiscard]] bool ActiveInHierarchy() const noexcept;
  void SetActive(bool active);
  [[nodiscard]] bool IsPendingDestroy() const noexcept { return _pendingDestroy; }
  [[nodiscard]] bool KeptAcrossLoads() const noexcept;
  // The names from the root down to this object, joined by '/'.
  [[nodiscard]] std::string Path() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Both values come from the static type T, which Attach no longer sees. They must be set
    // before it, because Attach announces the component to the world.
    component->_frameHooks = Component::FrameHooksOf<T>();
    component->_typeNumber = ComponentCast::NumberOf<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <typename T>
  [[nodiscard]] T* GetComponent() const noexcept {
    // The first match in order of addition wins; null when there is none.
    for (const auto& component : _components)
      if (auto* found = ComponentCast::As<T>(component.get())) return found;
    return nullptr;
  }

  template <typename T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components)
      if (auto* match = ComponentCast::As<T>(component.get())) found.push_back(match);
    return found;
  }

  // Depth first from this object, skipping inactive objects unless asked.
  template <typename T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    // Every level of the recursion checks its own object, so an inactive child cuts off its branch
    // while its siblings are still searched.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const Transform* child : _transform.Children())
      if (auto* found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }

  template <typename T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  [[nodiscard]] const ObjectVector<std::unique_ptr<Component>>& Components() const noexcept { return _components; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    // Matches are appended to the one list the caller passed in, an object's own before those of
    // its children.
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : _components)
      if (auto* match = ComponentCast::As<T>(component.get())) found.push_back(match);
    for (const Transform* child : _transform.Children()) child->Object().CollectInChildren(found, includeInactive);
  }

  World& _world;
  std::string _name;
  Transform _transform;
  ObjectVector<std::unique_ptr<Component>> _components;
  // The object's own switch; ActiveInHierarchy also needs it set on every ancestor.
  bool _activeSelf = true;
  // While this is set, SetActive still changes the flag but reports no activation change.
  bool _pendingDestroy = false;
  // KeptAcrossLoads reads this on the root only, so a child's value does not count there.
  bool _keepAcrossLoads = false;
  bool _tornDown = false;  // its hooks have all run; the world frees it
  std::size_t _slot = 0;   // in the world's list of objects
};

}  // namespace engine
