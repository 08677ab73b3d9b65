#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Managers::Level {

// JSON paths in the dotted form of content messages: "$", "$.levelData[0].rounds[2].missions".
inline constexpr std::string_view kJsonRoot = "$";

// A key that is not a plain identifier is written in brackets: $.legend["#"].
[[nodiscard]] std::string JsonPathKey(std::string_view path, std::string_view key);
[[nodiscard]] std::string JsonPathIndex(std::string_view path, std::size_t index);

}  // namespace Managers::Level
