/*
 * Derives world values from the parent chain and edits the hierarchy. Version() climbs to the
 * root, settling held poses, and on the way back bumps each object whose parent has moved on;
 * WorldMatrix() and WorldRotation() then recompute only where their stored version differs. Those
 * two don't refresh versions themselves, so callers run Version() first, on the object or just on
 * its parent. Setters turn world values into local ones and call Changed(), and descendants notice
 * at their next read.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {

std::uint64_t Transform::Version() const noexcept {
  Settle();
  if (_parent) {
    const std::uint64_t parent = _parent->Version();
    if (parent != _parentVersion) {
      _parentVersion = parent;
      ++_version;
    }
  }
  return _version;
}

const glm::mat4& Transform::WorldMatrix() const noexcept {
  // The version starts at 1 and this stamp at 0, so the first read computes the matrix.
  if (_matrixOf != _version) {
    // Read right to left: a point is scaled, then rotated, then moved.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1.0f), _localScale);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _matrixOf = _version;
  }
  return _world;
}

const Quat& Transform::WorldRotation() const noexcept {
  if (!_parent) return _localRotation;
  if (_rotationOf != _version) {
    _worldRotation = glm::normalize(_parent->WorldRotation() * _localRotation);
    _rotationOf = _version;
  }
  return _worldRotation;
}

glm::mat4 Transform::LocalToWorld() const noexcept {
  Version();
  return WorldMatrix();
}

// Needs only the parent's matrix, so this object's own stays uncomputed. Under an unrotated parent
// at x = 10 with scale 2, a local x of 1 gives 12.
Vec3 Transform::Position() const noexcept {
  Settle();
  if (!_parent) return _localPosition;
  _parent->Version();
  return Vec3(_parent->WorldMatrix() * glm::vec4(_localPosition, 1.0f));
}

void Transform::SetPosition(Vec3 position) noexcept {
  Settle();
  if (_parent) {
    _parent->Version();
    _localPosition = Vec3(glm::inverse(_parent->WorldMatrix()) * glm::vec4(position, 1.0f));
  } else {
    _localPosition = position;
  }
  Changed();
}

Quat Transform::Rotation() const noexcept {
  Version();
  return WorldRotation();
}

void Transform::SetRotation(Quat rotation) noexcept {
  Settle();
  if (_parent) _parent->Version();
  // Undoing the parent's rotation leaves the part this object must add; normalizing keeps rounding
  // from building up.
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->WorldRotation()) * rotation : rotation);
  Changed();
}

Vec3 Transform::LossyScale() const noexcept {
  Settle();
  return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const noexcept {
  Version();
  return Vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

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
  // Removed before the index is clamped, so the index counts the remaining siblings: moving A to 2
  // in A, B, C leaves B, C and then gives B, C, A.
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
  Changed();
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  // IsChildOf() counts the object itself, so this also refuses parenting an object to itself,
  // which would make every walk up the chain endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent " + _owner.Name() + " under its own descendant " + parent->Object().Name());
    return;
  }
  _owner.GetWorld().SceneChanged();
  // Activity and world values depend on the old parent, so they are read before Detach() cuts the
  // link.
  const bool wasActive = _owner.ActiveInHierarchy();
  // The world values matter only to keep them.
  const Vec3 position = keepWorld ? Position() : Vec3{};
  const Quat rotation = keepWorld ? Rotation() : Quat{};
  const Vec3 scale = keepWorld ? LossyScale() : Vec3{};
  Detach();
  _parent = parent;
  // Versions of different parents can coincide: if the last parent was seen at 5 and the new one
  // is also at 5, Version() notices nothing, and only this bump makes the stored values stale.
  Changed();
  if (parent) parent->_children.push_back(this);
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1, 1, 1);
    // A world scale of 3 under a parent scale of 2 becomes 1.5 locally. A zero parent axis can't
    // be divided by, so the world scale is kept as the local one.
    for (int axis = 0; axis < 3; ++axis)
      _localScale[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : scale[axis];
    Changed();
  }
  const bool nowActive = _owner.ActiveInHierarchy();
  if (wasActive != nowActive && !_owner.IsPendingDestroy()) _owner.GetWorld().ActivationChanged(_owner, nowActive);
}

}  // namespace engine
