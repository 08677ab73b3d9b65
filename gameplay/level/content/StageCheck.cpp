/*
 * Goes over a stage after it has been read: name and look first, then the levels in file order,
 * handing each round to CheckRound. Faults are reported under a JSON path that grows on the way
 * down, and checking carries on after each one. Level ids are remembered in the object, so one
 * StageCheck has to see all the stages for a duplicate in another file to be found.
 */
#include "gameplay/level/content/StageCheck.h"

#include <algorithm>
#include <string>

#include "gameplay/level/content/JsonPath.h"
#include "gameplay/level/content/RoundCheck.h"

namespace Managers::Level::ContentChecks {

void StageCheck::Check(const StageData& stage, const std::string& file, ContentIssues& all) {
  FileIssues issues(all, file);
  const std::string root(kJsonRoot);
  if (stage.stageName.empty())
    issues.Error(JsonPathKey(root, "stageName"), "a stage needs a name for the stage screen");
  // Looks are compared by value, so CheckLook runs only for a look that equals no catalogue entry.
  const bool lookFromCatalogue =
      std::any_of(_check.Cat().looks.begin(), _check.Cat().looks.end(),
                  [&](const auto& entry) { return entry.second == stage.graphicalStageData; });
  if (!lookFromCatalogue) _check.CheckLook(stage.graphicalStageData, issues, JsonPathKey(root, "graphicalStageData"));
  if (stage.levelData.empty()) issues.Error(JsonPathKey(root, "levelData"), "a stage needs at least one level");
  for (std::size_t i = 0; i < stage.levelData.size(); ++i)
    CheckLevel(stage.levelData[i], issues, JsonPathIndex(JsonPathKey(root, "levelData"), i));
}

void StageCheck::CheckLevel(const LevelData& level, FileIssues& issues, const std::string& path) {
  // An id below 1 is never remembered, so two levels with id 0 give two errors and no duplicate
  // warning. emplace keeps the first holder: a third level with id 7 is reported against the first
  // one, not the second.
  if (level.levelID < 1) issues.Error(JsonPathKey(path, "levelID"), "must be 1 or more");
  else if (const auto [first, added] = _levelIds.emplace(level.levelID, issues.File() + ": " + path); !added)
    issues.Warning(JsonPathKey(path, "levelID"), "level " + Number(level.levelID) + " is also " + first->second +
                                                     "; remote level values would apply to both");
  if (level.eventData && !_check.Cat().events.contains(level.eventData->name))
    _check.CheckEvent(*level.eventData, issues, JsonPathKey(path, "eventData"));
  const std::string giftPath = JsonPathKey(path, "gift");
  if (!IsKnownValue(level.gift.item))
    issues.Error(JsonPathKey(giftPath, "item"), OutOfRange("gift kind", level.gift.item));
  if (level.gift.count < 0) issues.Error(JsonPathKey(giftPath, "count"), "must not be negative");
  // Heart is tested first, so a Heart gift with a count of 0 gives one warning, not two.
  if (level.gifting && level.gift.item == ItemType::Heart)
    issues.Warning(JsonPathKey(giftPath, "item"), "a Heart gift is never granted");
  else if (level.gifting && level.gift.count == 0)
    issues.Warning(JsonPathKey(giftPath, "count"), "the level grants a gift of 0");
  if (level.moveCount < 1) issues.Error(JsonPathKey(path, "moveCount"), "a level needs at least 1 move");
  if (level.goldAward < 0) issues.Error(JsonPathKey(path, "goldAward"), "must not be negative");
  if (level.rounds.empty()) issues.Error(JsonPathKey(path, "rounds"), "a level needs at least one round");
  for (std::size_t i = 0; i < level.rounds.size(); ++i)
    CheckRound(_check, level.rounds[i], level, issues, JsonPathIndex(JsonPathKey(path, "rounds"), i));
}

}  // namespace Managers::Level::ContentChecks
