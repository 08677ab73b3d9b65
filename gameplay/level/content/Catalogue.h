#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/features/EventData.h"
#include "gameplay/level/GraphicalStageData.h"
#include "gameplay/level/MemberTemplateData.h"
#include "gameplay/level/ProfileData.h"
#include "gameplay/level/content/CatalogueAsset.h"

namespace Managers::Level {

// The named things content refers to. Stages and tuning name entries here; the loader resolves
// every name before the content is handed over.
struct Catalogue {
  std::map<std::string, CatalogueAsset> materials;
  std::map<std::string, CatalogueAsset> sprites;
  std::map<std::string, ProfileData> postProcessProfiles;
  // The colour-vision profiles in the order the resources folder yields them.
  std::vector<ProfileData> colorVisionProfiles;
  std::map<std::string, MemberTemplateData> memberTemplates;
  // Templates that are not members: scenery, paper bags, the chick, the row.
  std::map<std::string, CatalogueAsset> objectTemplates;
  std::map<std::string, GraphicalStageData> looks;
  std::map<std::string, std::shared_ptr<const LevelEvent::EventData>> events;
  // Board characters of the stage files: character -> member template.
  std::map<char, std::string> legend;

  [[nodiscard]] const MemberTemplateData* FindMemberTemplate(const std::string& name) const {
    const auto found = memberTemplates.find(name);
    return found == memberTemplates.end() ? nullptr : &found->second;
  }
};

}  // namespace Managers::Level
