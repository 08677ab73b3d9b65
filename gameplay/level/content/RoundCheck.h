#pragma once

#include <string>

#include "gameplay/level/content/ContentCheck.h"

namespace Managers::Level::ContentChecks {

// One round of a level, at `path` in its stage file: a board that can be built from the pools and
// seated, member groups the refill can draw from, couples that do not look alike, marks on seated
// chairs, goals that can be met and lessons that can run.
void CheckRound(const ContentCheck& check, const RoundData& round, const LevelData& level, FileIssues& issues,
                const std::string& path);

}  // namespace Managers::Level::ContentChecks
