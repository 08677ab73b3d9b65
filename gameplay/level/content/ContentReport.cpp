/*
 * Flattens a folder inspection into plain strings and counts. Stages are summed up even when
 * errors were found, so a report that is not Ok can still list the stages that were parsed, each
 * level with its number of rounds.
 */
#include "gameplay/level/content/ContentReport.h"

#include "gameplay/level/content/ContentLoader.h"

namespace Managers::Level {

ContentReport CheckContentFolder(const std::filesystem::path& folder) {
  const ContentInspection inspection = ContentLoader::InspectFolder(folder);
  ContentReport report;
  report.errors = inspection.issues.Lines(IssueSeverity::Error);
  report.warnings = inspection.issues.Lines(IssueSeverity::Warning);
  for (const StageData& stage : inspection.content.stages) {
    StageSummary summary{stage.stageName, {}};
    for (const LevelData& level : stage.levelData)
      summary.levels.push_back({level.levelID, static_cast<int>(level.rounds.size())});
    report.stages.push_back(std::move(summary));
  }
  return report;
}

}  // namespace Managers::Level
