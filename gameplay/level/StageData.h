#pragma once

#include <string>
#include <vector>

#include "gameplay/level/GraphicalStageData.h"
#include "gameplay/level/LevelData.h"

namespace Managers::Level {

// One stage: its name, its look and its levels in play order.
struct StageData {
  std::string stageName;
  GraphicalStageData graphicalStageData;
  std::vector<LevelData> levelData;
};

}  // namespace Managers::Level
