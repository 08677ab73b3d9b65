#pragma once

#include <string>
#include <vector>

#include "gameplay/level/StageData.h"
#include "gameplay/level/content/Catalogue.h"
#include "gameplay/level/content/ContentTuning.h"

namespace Managers::Level {

// Everything the content folder holds for play, fully checked.
struct ContentSet {
  Catalogue catalogue;
  ContentTuning tuning;
  std::vector<StageData> stages;
  // The file each stage came from, relative to the content folder, for messages.
  std::vector<std::string> stageFiles;
};

}  // namespace Managers::Level
