#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "gameplay/level/content/Catalogue.h"
#include "gameplay/level/content/ContentIssue.h"
#include "gameplay/level/content/JsonObjectReader.h"

namespace Managers::Level {

// Reads catalogue.json: materials, sprites, profiles, templates, stage looks, level events and
// the board legend. Names are resolved later, by the validator.
class CatalogueReader {
 public:
  static constexpr const char* kFileName = "catalogue.json";

  [[nodiscard]] static Catalogue Read(const nlohmann::json& document, FileIssues& issues);

  // Adds the object's "legend" (board character -> member template name) to a legend; stage
  // files and rounds use it to extend or override the catalogue's.
  static void ReadLegend(JsonObjectReader& reader, std::map<char, std::string>& legend);
};

}  // namespace Managers::Level
