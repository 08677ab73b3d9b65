/*
 * Switches between two states by the bag's height over its member: on the head it hides the hair
 * and copies the head's pose each late frame, and off it the hair is restored. `_head` marks the
 * covering state, so a frame that finds no head simply tries again on the next.
 */
#include "gameplay/features/PaperBagCover.h"

#include <cmath>

#include "gameplay/members/MemberLook.h"
#include "platform/engine/SceneObject.h"

namespace Managers::LevelEvent {

void PaperBagCover::OnLateFrame() {
  if (std::abs(GetTransform().LocalPosition().y) > kOnHead) {
    Uncover();
    return;
  }
  if (!Covering()) Cover();
  FollowHead();
}

void PaperBagCover::Cover() {
  const engine::Transform* member = GetTransform().Parent();
  const auto* look = member ? member->Object().GetComponentInChildren<Person::MemberLook>() : nullptr;
  engine::Transform* head = look && look->rig ? look->rig->Find("Head") : nullptr;
  if (!head) return;
  _head = &head->Object();
  // Records only the styles active now, so Uncover does not switch on one that was already off.
  for (engine::SceneObject* style : look->hairStyles)
    if (style && style->ActiveSelf()) {
      style->SetActive(false);
      _hidden.emplace_back(style);
    }
}

void PaperBagCover::Uncover() {
  for (const auto& style : _hidden)
    if (style) style->SetActive(true);
  _hidden.clear();
  _head = {};
}

// The animators have posed the head by now: the bag takes its place, turn and size.
void PaperBagCover::FollowHead() {
  if (!shape || !_head) return;
  const engine::Transform& head = _head->GetTransform();
  shape->SetPosition(head.Position());
  shape->SetRotation(head.Rotation());
  const engine::Vec3 own = GetTransform().LossyScale();
  const engine::Vec3 size = head.LossyScale();
  // A head scale of 0.5 under a bag scale of 2 needs a local 0.25; a near-zero divisor gives 1
  // instead.
  const auto ratio = [](float a, float b) { return std::abs(b) > 1e-6f ? a / b : 1.0f; };
  shape->SetLocalScale({ratio(size.x, own.x), ratio(size.y, own.y), ratio(size.z, own.z)});
}

}  // namespace Managers::LevelEvent
