#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The content folder: the one asked for, else $VELMORA_CONTENT_DIR, else the build's own.
[[nodiscard]] std::filesystem::path ResolveContentFolder(const std::optional<std::string>& requested = std::nullopt);

// `velmora --check-content [DIR]`: prints every error and warning, then a summary. Returns the
// exit code: 0 when the content is valid.
[[nodiscard]] int CheckContent(const std::optional<std::string>& folder, std::ostream& out, std::ostream& err);

}  // namespace app
