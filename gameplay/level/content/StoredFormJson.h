#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/level/RoundData.h"

namespace Managers::Level {

// A round's stored form as JSON, for review and diffs: what play reads once the loader has
// derived it from the editor form. Empty cells carry a null template.
[[nodiscard]] nlohmann::json StoredFormJson(const RoundData& round);

}  // namespace Managers::Level
