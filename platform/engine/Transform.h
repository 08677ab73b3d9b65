#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectMemory.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are derived from the parent chain on every read.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] SceneObject& Object() const noexcept { return _owner; }

  [[nodiscard]] Vec3 LocalPosition() const noexcept { return _localPosition; }
  void SetLocalPosition(Vec3 position) noexcept { _localPosition = position; }
  [[nodiscard]] Quat LocalRotation() const noexcept { return _localRotation; }
  void SetLocalRotation(Quat rotation) noexcept { _localRotation = glm::normalize(rotation); }
  // For a rotation already of unit length (normalised once by the caller and kept).
  void SetNormalizedLocalRotation(Quat rotation) noexcept { _localRotation = rotation; }
  [[nodiscard]] Vec3 LocalScale() const noexcept { return _localScale; }
  void SetLocalScale(Vec3 scale) noexcept { _localScale = scale; }
  [[nodiscard]] Vec3 LocalEulerAngles() const noexcept { return EulerDegrees(_localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) noexcept { _localRotation = QuatFromEuler(degrees); }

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

 private:
  friend class World;
  void Detach() noexcept;

  SceneObject& _owner;
  Vec3 _localPosition{0, 0, 0};
  Quat _localRotation = QuatIdentity();
  Vec3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  ObjectVector<Transform*> _children;
};

}  // namespace engine
