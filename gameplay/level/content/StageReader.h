#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/level/StageData.h"
#include "gameplay/level/content/Catalogue.h"
#include "gameplay/level/content/ContentIssue.h"

namespace Managers::Level {

// Reads one stage file. Boards are rows of characters, back row first and front row last, as the
// stadium is seen from the playing camera; the legend turns characters into member templates and
// "." is an empty cell. Each round's stored form is derived with RoundData::Save.
class StageReader {
 public:
  // The widest and deepest board the reader accepts; the pools are far smaller.
  static constexpr int kLargestDimension = 100;

  [[nodiscard]] static StageData Read(const nlohmann::json& document, const Catalogue& catalogue, FileIssues& issues);
};

}  // namespace Managers::Level
