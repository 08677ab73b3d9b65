#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/content/ContentIssue.h"
#include "gameplay/level/content/ContentSet.h"
#include "platform/engine/Result.h"

namespace Managers::Level {

// Reads one file of the content folder, named relative to the folder ("stages/stage-0.json").
using ContentFileReader = std::function<engine::Result<std::string>(const std::string& relativePath)>;

// Everything one reading found: the content as far as it could be read, and every issue.
struct ContentInspection {
  ContentSet content;
  ContentIssues issues;
};

// Loads the content folder: catalogue.json, tuning.json and the stage files that tuning's
// GameManager.stages lists (stages/NAME.json). Every file is read and checked in full before
// anything is handed over; with any error nothing is.
class ContentLoader {
 public:
  [[nodiscard]] static engine::Result<ContentSet> Load(const std::filesystem::path& folder);
  [[nodiscard]] static engine::Result<ContentSet> Load(const ContentFileReader& reader);

  // Reads and validates everything and reports every issue, for tools. When stageFiles is given
  // (relative paths), those stage files are read in place of GameManager.stages.
  [[nodiscard]] static ContentInspection Inspect(
      const ContentFileReader& reader, const std::optional<std::vector<std::string>>& stageFiles = std::nullopt);
  // The same for a folder; issues name their files as paths under it.
  [[nodiscard]] static ContentInspection InspectFolder(
      const std::filesystem::path& folder, const std::optional<std::vector<std::string>>& stageFiles = std::nullopt);

  // Reads files under the folder only; paths that are absolute or climb out are refused.
  [[nodiscard]] static ContentFileReader FolderReader(std::filesystem::path folder);

  // "stages/NAME.json".
  [[nodiscard]] static std::string StageFilePath(const std::string& stageName);

  static constexpr std::uintmax_t kLargestFile = 8u << 20;
};

}  // namespace Managers::Level
