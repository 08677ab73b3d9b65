#pragma once

#include <glm/vec2.hpp>

#include "gameplay/features/MissionType.h"
#include "gameplay/members/MemberColor.h"

namespace Managers::Mission {

// A goal as authored inside a round. The spawn ranges count removed members before the next goal
// object drops in: x inclusive, y exclusive.
struct MissionData {
  MissionType missionType = MissionType::Egg;
  int count = 0;
  glm::ivec2 minMaxInstantiateEggAfterMembersSpawn{0, 0};
  glm::ivec2 minMaxInstantiateHeartAfterMembersSpawn{0, 0};
  Person::MemberColor heartColor = Person::MemberColor::Colorless;
  glm::ivec2 minMaxInstantiateCoalAfterMembersSpawn{0, 0};

  friend bool operator==(const MissionData&, const MissionData&) = default;
};

}  // namespace Managers::Mission
