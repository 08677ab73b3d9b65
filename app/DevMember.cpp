/*
 * Hands a tap on a member to its stadium, which settles the pick and calls SetSelected back to
 * show it by glow and size.
 */
#include "app/DevMember.h"

#include "app/DevStadium.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"

namespace app {

void DevMember::SetSelected(bool selected) {
  _selected = selected;
  if (body) body->GetMaterial().SetFloat("_Emission", selected ? 0.5f : 0.0f);
  const float scale = selected ? 0.5f : 0.42f;
  GetTransform().SetLocalScale({scale, scale, scale});
}

void DevMember::OnPointerClick(const engine::PointerEvent&) {
  if (stadium) stadium->MemberTapped(*this);
}

}  // namespace app
