#pragma once

#include <map>
#include <string>

#include "gameplay/level/content/ContentCheck.h"

namespace Managers::Level::ContentChecks {

// The stage files: a named stage with a look that resolves, levels with ids of their own, gifts,
// moves and events in range, and each of their rounds. One check goes over every stage, since a
// level id must be unique across them all.
class StageCheck {
 public:
  explicit StageCheck(const ContentCheck& check) : _check(check) {}

  void Check(const StageData& stage, const std::string& file, ContentIssues& issues);

 private:
  void CheckLevel(const LevelData& level, FileIssues& issues, const std::string& path);

  const ContentCheck& _check;
  std::map<int, std::string> _levelIds;  // level id -> where it was first seen
};

}  // namespace Managers::Level::ContentChecks
