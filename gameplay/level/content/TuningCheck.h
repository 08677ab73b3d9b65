#pragma once

#include "gameplay/level/content/ContentCheck.h"

namespace Managers::Level::ContentChecks {

// tuning.json: counts and distances in range, pools large enough for the menu stadium, and goal
// objects that are templates of the kind their goal needs.
void CheckTuning(const ContentCheck& check, ContentIssues& issues);

}  // namespace Managers::Level::ContentChecks
