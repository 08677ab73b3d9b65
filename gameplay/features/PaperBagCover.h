#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Managers::LevelEvent {

// On a paper bag: once the bag has come down on its member, its shape sits on the member's head
// and moves with it, and the member's hair style (a hat, a bun) is put away, so the bag need be no
// bigger than the head and nothing pokes out of it. Lifted or gone, the bag gives the style back.
class PaperBagCover : public engine::Component {
 public:
  // How near the member's origin the bag must have come down to cover the head.
  static constexpr float kOnHead = 0.05f;

  // The bag's parts, in a head's own units: centred on the head, which is one unit across.
  engine::Transform* shape = nullptr;

  [[nodiscard]] bool Covering() const noexcept { return static_cast<bool>(_head); }

 protected:
  void OnLateFrame() override;
  void OnDisable() override { Uncover(); }
  void OnDestroy() override { Uncover(); }

 private:
  void Cover();
  void Uncover();
  void FollowHead();

  engine::Ref<engine::SceneObject> _head;
  std::vector<engine::Ref<engine::SceneObject>> _hidden;
};

}  // namespace Managers::LevelEvent
