#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectMemory.h"
#include "platform/engine/PendingPose.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are derived from the parent chain: the world matrix and rotation are kept once
// worked out, until this object's local values or parent, or an ancestor's, change (each read
// checks the chain's versions, which costs far less than the matrices).
//
// An animator that poses this object may hold its pose back until someone looks: every read or
// write of a local value, this object's own or an ancestor's on the way to a world value, writes
// that pose first, so whoever looks sees what the last frame posed.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] SceneObject& Object() const noexcept { return _owner; }

  [[nodiscard]] Vec3 LocalPosition() const noexcept {
    Settle();
    return _localPosition;
  }
  void SetLocalPosition(Vec3 position) noexcept {
    Settle();
    _localPosition = position;
    Changed();
  }
  [[nodiscard]] Quat LocalRotation() const noexcept {
    Settle();
    return _localRotation;
  }
  void SetLocalRotation(Quat rotation) noexcept {
    Settle();
    _localRotation = glm::normalize(rotation);
    Changed();
  }
  [[nodiscard]] Vec3 LocalScale() const noexcept {
    Settle();
    return _localScale;
  }
  void SetLocalScale(Vec3 scale) noexcept {
    Settle();
    _localScale = scale;
    Changed();
  }
  [[nodiscard]] Vec3 LocalEulerAngles() const noexcept { return EulerDegrees(LocalRotation()); }
  void SetLocalEulerAngles(Vec3 degrees) noexcept {
    Settle();
    _localRotation = QuatFromEuler(degrees);  // of unit length already
    Changed();
  }

  [[nodiscard]] Vec3 Position() const noexcept;
  void SetPosition(Vec3 position) noexcept;
  [[nodiscard]] Quat Rotation() const noexcept;
  void SetRotation(Quat rotation) noexcept;
  [[nodiscard]] Vec3 EulerAngles() const noexcept { return EulerDegrees(Rotation()); }
  void SetEulerAngles(Vec3 degrees) noexcept { SetRotation(QuatFromEuler(degrees)); }
  // The world scale, ignoring any skew a rotated parent with uneven scale would add.
  [[nodiscard]] Vec3 LossyScale() const noexcept;

  [[nodiscard]] Vec3 Forward() const noexcept { return Rotate(Rotation(), {0, 0, 1}); }
  [[nodiscard]] Vec3 Right() const noexcept { return Rotate(Rotation(), {1, 0, 0}); }
  [[nodiscard]] Vec3 Up() const noexcept { return Rotate(Rotation(), {0, 1, 0}); }

  [[nodiscard]] glm::mat4 LocalToWorld() const noexcept;
  [[nodiscard]] Vec3 TransformPoint(Vec3 local) const noexcept;
  [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const noexcept;

  [[nodiscard]] Transform* Parent() const noexcept { return _parent; }
  [[nodiscard]] Transform& Root() noexcept;
  [[nodiscard]] std::size_t ChildCount() const noexcept { return _children.size(); }
  [[nodiscard]] Transform& GetChild(std::size_t index) const { return *_children.at(index); }
  [[nodiscard]] const ObjectVector<Transform*>& Children() const noexcept { return _children; }
  [[nodiscard]] std::size_t SiblingIndex() const noexcept;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;
  // The first direct child with that name, or null.
  [[nodiscard]] Transform* Find(std::string_view name) const noexcept;

  // Moves this object under `parent` (null: to the root). With `keepWorld` the object stays where
  // it is in the world; without it, its local values are kept and it moves with the new parent.
  void SetParent(Transform* parent, bool keepWorld = true);

  // Writes the pose an animator holds back for this object, if any (a renderer's material is
  // posed with its object).
  void Settle() const noexcept {
    if (_pose) _pose->Settle();
  }

 private:
  friend class World;
  friend class Animator;
  void Detach() noexcept;
  // A change of the local values or the parent: the world values here and below are stale.
  void Changed() noexcept { ++_version; }
  // Brings the versions up the chain up to date, writing held poses on the way, and returns this
  // object's: it moves on whenever its world values may have changed.
  std::uint64_t Version() const noexcept;
  // With the chain's versions up to date: the world values, worked out again when stale.
  const glm::mat4& WorldMatrix() const noexcept;
  const Quat& WorldRotation() const noexcept;

  SceneObject& _owner;
  PendingPose* _pose = nullptr;  // what poses this object, when it may hold a pose back
  Vec3 _localPosition{0, 0, 0};
  Quat _localRotation = QuatIdentity();
  Vec3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  ObjectVector<Transform*> _children;
  mutable std::uint64_t _version = 1;
  mutable std::uint64_t _parentVersion = 0;  // the parent's version when this one was last brought up to date
  mutable std::uint64_t _matrixOf = 0;       // the version `_world` was worked out at
  mutable std::uint64_t _rotationOf = 0;     // and `_worldRotation`
  mutable glm::mat4 _world{1.0f};
  mutable Quat _worldRotation = QuatIdentity();
};

}  // namespace engine
