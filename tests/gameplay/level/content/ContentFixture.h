#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "gameplay/level/content/ContentLoader.h"

namespace content_test {

// A small, valid content folder held in memory: a catalogue, tuning and one stage file
// ("stages/stage-a.json") with one level of one hand-made 4 × 2 round. Tests break one thing and
// load it.
class ContentFixture {
 public:
  ContentFixture();

  nlohmann::json catalogue;
  nlohmann::json tuning;
  nlohmann::json stage;
  // Files given as raw text win over the documents above (for text that is not JSON).
  std::map<std::string, std::string> rawFiles;

  [[nodiscard]] nlohmann::json& Level() { return stage["levelData"][0]; }
  [[nodiscard]] nlohmann::json& Round() { return stage["levelData"][0]["rounds"][0]; }

  [[nodiscard]] Managers::Level::ContentFileReader Reader() const;
  [[nodiscard]] Managers::Level::ContentInspection Inspect() const;
};

}  // namespace content_test
