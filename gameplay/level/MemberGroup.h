#pragma once

#include <string>

#include "gameplay/level/EditorGrid.h"

namespace Managers::Level {

// The editor form of a member group: up to five templates, variants of one look, whose members
// all carry the group's couple id.
struct MemberGroup {
  static constexpr int kTemplateCells = 5;

  int spawnChanceWeight = 100;  // 0 to 100
  int MemberGroupID = 0;
  bool hide = false;  // set on groups rebuilt by ShowData; nothing else reads it
  EditorGrid<std::string> MemberList{kTemplateCells, 1};

  friend bool operator==(const MemberGroup&, const MemberGroup&) = default;
};

}  // namespace Managers::Level
