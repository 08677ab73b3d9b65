#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "gameplay/level/content/ContentIssue.h"

namespace Managers::Level {

// Parses one content file. Comments are allowed; a key given twice in one object is an error
// (the parser would silently keep the last one). Returns nothing when the text is not JSON.
[[nodiscard]] std::optional<nlohmann::json> ParseContentJson(std::string_view text, FileIssues& issues);

// "a string", "an array", ... for messages.
[[nodiscard]] std::string_view JsonTypeName(const nlohmann::json& value) noexcept;

}  // namespace Managers::Level
