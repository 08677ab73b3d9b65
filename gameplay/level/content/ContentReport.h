#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Managers::Level {

struct LevelSummary {
  int levelID = 0;
  int roundCount = 0;
};

struct StageSummary {
  std::string stageName;
  std::vector<LevelSummary> levels;
};

// What the command line shows about a content folder.
struct ContentReport {
  std::vector<std::string> errors;    // "FILE: PATH: REASON"
  std::vector<std::string> warnings;  // the same form
  std::vector<StageSummary> stages;   // as far as the stage files could be read

  [[nodiscard]] bool Ok() const noexcept { return errors.empty(); }
};

// Loads and validates the content folder and sums it up.
[[nodiscard]] ContentReport CheckContentFolder(const std::filesystem::path& folder);

}  // namespace Managers::Level
