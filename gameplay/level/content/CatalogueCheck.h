#pragma once

#include "gameplay/level/content/ContentCheck.h"

namespace Managers::Level::ContentChecks {

// catalogue.json: colours in range, sprites the game can draw, member templates of known kinds
// and distinct tints, looks and events that resolve, the legend, and the colour-vision profiles.
void CheckCatalogue(const ContentCheck& check, ContentIssues& issues);

}  // namespace Managers::Level::ContentChecks
