#include "gameplay/features/MissionSectionRow.h"

#include <algorithm>

#include "gameplay/features/MissionManager.h"
#include "gameplay/features/MissionSection.h"
#include "platform/engine/SceneObject.h"

namespace Managers::Mission {

void MissionSectionRow::OnLateFrame() {
  const auto* missions = MissionManager::Instance();
  const std::size_t goals = missions ? std::min(missions->MissionOnPlay.size(), sections.size()) : 0;
  for (std::size_t k = 0; k < goals; ++k) {
    if (!sections[k]) continue;
    engine::Transform& slot = sections[k]->GetTransform();
    engine::Vec3 at = slot.LocalPosition();
    const float x = engine::CentredOffset(k, goals, spacing);
    // A slot already in its place is left alone, so its world matrix stays kept.
    if (at.x == x) continue;
    at.x = x;
    slot.SetLocalPosition(at);
  }
}

}  // namespace Managers::Mission
