/*
 * Reads the variant as a mixed-radix number: hair style first, then skin tone, hair tone and size.
 * An empty list uses up no digit, so reordering the blocks or resizing a list can change existing
 * looks.
 */
#include "gameplay/members/MemberLook.h"

#include "platform/engine/SceneObject.h"

namespace Person {

void MemberLook::Apply(std::uint32_t variant) {
  _variant = variant;
  // Each choice takes its own digits of the variant, so all combinations come up.
  std::uint32_t rest = variant;
  if (!hairStyles.empty()) {
    const std::size_t shown = rest % hairStyles.size();
    // With 3 styles and 2 skin tones, variant 17 shows style 2, leaves 5, takes tone 1 and leaves
    // 2.
    rest /= static_cast<std::uint32_t>(hairStyles.size());
    for (std::size_t i = 0; i < hairStyles.size(); ++i)
      if (hairStyles[i]) hairStyles[i]->SetActive(i == shown);
  }
  if (!skinTones.empty()) {
    const auto& tone = skinTones[rest % skinTones.size()];
    rest /= static_cast<std::uint32_t>(skinTones.size());
    for (engine::Renderer* part : skin)
      if (part) part->SetSharedMaterial(tone);
  }
  if (!hairTones.empty()) {
    const auto& tone = hairTones[rest % hairTones.size()];
    rest /= static_cast<std::uint32_t>(hairTones.size());
    for (engine::Renderer* part : hair)
      if (part) part->SetSharedMaterial(tone);
  }
  if (rig && !sizes.empty()) {
    const float size = sizes[rest % sizes.size()];
    rig->SetLocalScale({size, size, size});
  }
}

}  // namespace Person
