/*
 * Answers what depends on an object's ancestors by walking up the transform parents, and passes
 * changes of activity and new components on to the world.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/World.h"

namespace engine {

SceneObject::~SceneObject() {
  // Components go in reverse order of addition.
  while (!_components.empty()) _components.pop_back();
}

bool SceneObject::ActiveInHierarchy() const noexcept {
  for (const Transform* node = &_transform; node; node = node->Parent())
    if (!node->Object()._activeSelf) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  const bool wasActive = ActiveInHierarchy();
  _activeSelf = active;
  _world.SceneChanged();
  const bool nowActive = ActiveInHierarchy();
  // Only a change of the effective state is reported: under an inactive parent, switching the own
  // flag alters nothing here.
  if (wasActive != nowActive && !_pendingDestroy) _world.ActivationChanged(*this, nowActive);
}

bool SceneObject::KeptAcrossLoads() const noexcept {
  const Transform* node = &_transform;
  while (node->Parent()) node = node->Parent();
  // The root's flag decides for the whole tree.
  return node->Object()._keepAcrossLoads;
}

std::string SceneObject::Path() const {
  std::string path = _name;
  for (const Transform* node = _transform.Parent(); node; node = node->Parent())
    path = node->Object().Name() + "/" + path;
  return path;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // Set first, so the component knows its object when the world hears of it.
  component->_object = this;
  Component& added = *component;
  _components.push_back(std::move(component));
  _world.ComponentAdded(added);
}

}  // namespace engine
