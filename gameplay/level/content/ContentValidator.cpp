#include "gameplay/level/content/ContentValidator.h"

#include <string>

#include "gameplay/level/content/CatalogueCheck.h"
#include "gameplay/level/content/ContentCheck.h"
#include "gameplay/level/content/JsonPath.h"
#include "gameplay/level/content/StageCheck.h"
#include "gameplay/level/content/TuningCheck.h"
#include "gameplay/level/content/TuningReader.h"

namespace Managers::Level {

// Gathers the findings of the catalogue, tuning and stage checks into one list, in that order. The
// shared check refers to the content instead of copying it, so the content must outlive this
// call's checks.
ContentIssues ContentValidator::Validate(const ContentSet& content) {
  ContentIssues issues;
  const ContentChecks::ContentCheck check(content);
  ContentChecks::CheckCatalogue(check, issues);
  ContentChecks::CheckTuning(check, issues);
  if (content.stages.empty())
    issues.Error(TuningReader::kFileName, JsonPathKey(JsonPathKey(kJsonRoot, "GameManager"), "stages"),
                 "the game needs at least one stage");
  ContentChecks::StageCheck stages(check);
  // A stage without a recorded file is named by its index from zero: with two file names, the
  // third stage reports as "stage 2".
  for (std::size_t i = 0; i < content.stages.size(); ++i)
    stages.Check(content.stages[i],
                 i < content.stageFiles.size() ? content.stageFiles[i] : "stage " + std::to_string(i), issues);
  return issues;
}

}  // namespace Managers::Level
