#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/level/content/ContentIssue.h"
#include "gameplay/level/content/ContentTuning.h"

namespace Managers::Level {

// Reads the sections of tuning.json that content is checked against. The file also holds the
// tuning of other components, so sections and fields this reader does not know are left alone;
// every field it does know is required, so a misspelt one is reported as missing.
class TuningReader {
 public:
  static constexpr const char* kFileName = "tuning.json";

  [[nodiscard]] static ContentTuning Read(const nlohmann::json& document, FileIssues& issues);
};

}  // namespace Managers::Level
