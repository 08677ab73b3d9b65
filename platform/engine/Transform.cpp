#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

glm::mat4 Transform::LocalToWorld() const noexcept {
  Settle();
  glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(glm::mat4(1.0f), _localScale);
  return _parent ? _parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const noexcept {
  Settle();
  return _parent ? Vec3(_parent->LocalToWorld() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

void Transform::SetPosition(Vec3 position) noexcept {
  Settle();
  _localPosition = _parent ? Vec3(glm::inverse(_parent->LocalToWorld()) * glm::vec4(position, 1.0f)) : position;
}

Quat Transform::Rotation() const noexcept {
  Settle();
  return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(Quat rotation) noexcept {
  Settle();
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::LossyScale() const noexcept {
  Settle();
  return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const noexcept { return Vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const noexcept {
  return Vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

Transform& Transform::Root() noexcept {
  Transform* node = this;
  while (node->_parent) node = node->_parent;
  return *node;
}

std::size_t Transform::SiblingIndex() const noexcept {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!_parent) return;
  _owner.GetWorld().SceneChanged();
  auto& siblings = _parent->_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->_children.size());
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
  for (const Transform* node = this; node; node = node->_parent)
    if (node == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view name) const noexcept {
  for (Transform* child : _children)
    if (child->Object().Name() == name) return child;
  return nullptr;
}

void Transform::Detach() noexcept {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent " + _owner.Name() + " under its own descendant " + parent->Object().Name());
    return;
  }
  _owner.GetWorld().SceneChanged();
  const bool wasActive = _owner.ActiveInHierarchy();
  // The world values matter only to keep them.
  const Vec3 position = keepWorld ? Position() : Vec3{};
  const Quat rotation = keepWorld ? Rotation() : Quat{};
  const Vec3 scale = keepWorld ? LossyScale() : Vec3{};
  Detach();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1, 1, 1);
    for (int axis = 0; axis < 3; ++axis)
      _localScale[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : scale[axis];
  }
  const bool nowActive = _owner.ActiveInHierarchy();
  if (wasActive != nowActive && !_owner.IsPendingDestroy()) _owner.GetWorld().ActivationChanged(_owner, nowActive);
}

}  // namespace engine
