#pragma once

#include <vector>

#include "core/save/UserStageData.h"

namespace Managers::Data {

// Progress: the current stage and one entry per stage, in the order of the game's stage list.
struct UserLevelData {
  int CurrentStage = 0;
  std::vector<UserStageData> StageData;

  bool operator==(const UserLevelData&) const = default;
};

}  // namespace Managers::Data
