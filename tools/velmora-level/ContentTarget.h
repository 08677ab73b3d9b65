#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Result.h"

namespace velmora_level {

// What one PATH argument names: a content folder (all its stages) or stage files in one.
struct ContentTarget {
  std::filesystem::path folder;
  // Relative to the folder; empty optional means the stages GameManager lists.
  std::optional<std::vector<std::string>> stageFiles;
};

// A folder is taken whole, as are its catalogue.json and tuning.json; any other file is a stage
// file of the nearest folder above it that has a catalogue.json, or of contentFolder when given.
[[nodiscard]] engine::Result<ContentTarget> ResolveContentTarget(
    const std::filesystem::path& path, const std::optional<std::filesystem::path>& contentFolder);

}  // namespace velmora_level
