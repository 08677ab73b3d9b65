/*
 * Converts a round between its editor grids and the flat lists in chair numbers. Save stores the
 * member groups and then derives the arrangement, frozen and honey lists; ShowData rebuilds the
 * editor form from what is stored. Both directions ask EditorGridSize for the shape at that moment
 * and count from the grid's last row, so a seat or mark returns to its own cell only if the shape
 * has not changed in between.
 */
#include "gameplay/level/RoundData.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "gameplay/level/ChairNumbering.h"
#include "gameplay/level/LightRotation.h"
#include "gameplay/level/RoundLayout.h"

namespace Managers::Level {

namespace {

// The chair numbers of the marked cells, rows from the front (the grid's last row) backwards and
// columns left to right, so the list comes out ascending.
std::vector<int> MarkedChairs(const EditorGrid<bool>& marks, GridSize size) {
  std::vector<int> chairs;
  for (int row = size.rows - 1; row >= 0; --row) {
    for (int column = 0; column < size.columns; ++column) {
      if (marks.Get(column, row)) chairs.push_back(GridCellToChair({column, row}, size.columns, size.rows));
    }
  }
  return chairs;
}

EditorGrid<bool> MarksGrid(const std::vector<int>& chairs, GridSize size) {
  EditorGrid<bool> marks(size.columns, size.rows);
  if (size.columns <= 0) return marks;
  for (const int chair : chairs) {
    // Negative numbers name no chair and are skipped.
    if (chair < 0) continue;
    const GridCell cell = ChairToGridCell(chair, size.columns, size.rows);
    marks.Set(cell.column, cell.row, true);
  }
  return marks;
}

}  // namespace

void RoundData::GetLightRotation(std::optional<engine::Quat> directionalLightRotation) {
  if (const std::optional<engine::Vec3> rotation = DirectionalLightRotation(directionalLightRotation))
    lightRotation = *rotation;
}

void RoundData::OnDimensionChanged() {
  const GridSize size = EditorGridSize(*this);
  StartingPositions = EditorGrid<std::string>(size.columns, size.rows);
  FrozenList = EditorGrid<bool>(size.columns, size.rows);
  HoneyChairList = EditorGrid<bool>(size.columns, size.rows);
}

void RoundData::Save() {
  StoredMemberGroupData.clear();
  for (const MemberGroup& group : memberGroups) {
    RoundMemberDataList stored;
    stored.memberGroupId = group.MemberGroupID;
    for (int row = 0; row < group.MemberList.Rows(); ++row) {
      for (int column = 0; column < group.MemberList.Columns(); ++column) {
        std::string memberTemplate = group.MemberList.Get(column, row);
        // Skipping empty cells closes the gaps: a group with templates in cells 0 and 3 is stored
        // as two entries, and ShowData puts them in cells 0 and 1.
        if (memberTemplate.empty()) continue;
        stored.MyRoundMemberDataList.push_back(
            {std::move(memberTemplate), Person::MemberStat::Default, group.MemberGroupID});
        // Only a group with templates carries its weight, so an empty group is stored with 0.
        stored.weight = group.spawnChanceWeight;
      }
    }
    // A group without templates is stored too, so its id survives a Save followed by ShowData.
    StoredMemberGroupData.push_back(std::move(stored));
  }
  // Takes the couple ids from memberGroups through FindMembership, so a change to a group's id or
  // table reaches the arrangement only with another Save.
  ReDesignArrangement();
  ReDesignFrozenList();
  ReDesignHoneyList();
}

RoundMemberData RoundData::FindMembership(const std::string& memberTemplate) const {
  // A named template that no group holds keeps its name with kNoCoupleId, so its seat is still
  // filled.
  RoundMemberData entry{memberTemplate, Person::MemberStat::Default, Person::kNoCoupleId};
  if (memberTemplate.empty()) return entry;
  for (const MemberGroup& group : memberGroups) {
    // A group with the no-couple id could not be told from no group, so the search goes on to a
    // later group that may hold the same template.
    if (group.MemberGroupID == Person::kNoCoupleId) continue;
    for (int row = 0; row < group.MemberList.Rows(); ++row) {
      for (int column = 0; column < group.MemberList.Columns(); ++column) {
        // Templates match by name, so two copies of one look belong to the same group.
        if (group.MemberList.Get(column, row) == memberTemplate) {
          entry.id = group.MemberGroupID;
          return entry;
        }
      }
    }
  }
  return entry;
}

void RoundData::ReDesignArrangement() {
  arrangement.clear();
  const GridSize size = EditorGridSize(*this);
  // The position in the list is the chair number, so empty cells are pushed as well. In a grid of
  // 5 columns and 7 rows, row 6 fills entries 0 to 4, and the cell at column 2, row 5 becomes
  // entry 5 + 2 = 7.
  for (int row = size.rows - 1; row >= 0; --row) {
    for (int column = 0; column < size.columns; ++column)
      arrangement.push_back(FindMembership(StartingPositions.Get(column, row)));
  }
}

void RoundData::ReDesignFrozenList() {
  // With the flag off the stored list is emptied even if the grid has marks, and a later ShowData
  // then clears those marks from the grid.
  frozenChairNumbers = frozenCharacters ? MarkedChairs(FrozenList, EditorGridSize(*this)) : std::vector<int>{};
}

void RoundData::ReDesignHoneyList() {
  honeyChairNumbers = honeyChairs ? MarkedChairs(HoneyChairList, EditorGridSize(*this)) : std::vector<int>{};
}

void RoundData::ShowData() {
  // The four steps read stored data and the round's shape, not each other's results. Edits to the
  // groups or grids that were not saved are lost.
  DesignForMatrix();
  DesignForMemberGroups();
  DesignForFrozenCharacterMatrix();
  DesignForHoneyChairMatrix();
}

void RoundData::DesignForMatrix() {
  const GridSize size = EditorGridSize(*this);
  StartingPositions = EditorGrid<std::string>(size.columns, size.rows);
  if (size.columns <= 0) return;
  for (std::size_t chair = 0; chair < arrangement.size(); ++chair) {
    if (!arrangement[chair].HasTemplate()) continue;
    const GridCell cell = ChairToGridCell(static_cast<int>(chair), size.columns, size.rows);
    // Only the name goes back into the grid; Save works the couple id out again from the groups.
    StartingPositions.Set(cell.column, cell.row, arrangement[chair].thisTemplate);
  }
}

void RoundData::DesignForMemberGroups() {
  memberGroups.clear();
  for (const RoundMemberDataList& stored : StoredMemberGroupData) {
    MemberGroup group;
    group.hide = true;
    group.MemberGroupID = stored.memberGroupId;
    group.spawnChanceWeight = stored.weight;
    // A table has five cells; templates beyond them cannot be shown and are left out.
    const std::size_t shown = std::min<std::size_t>(stored.MyRoundMemberDataList.size(), MemberGroup::kTemplateCells);
    for (std::size_t i = 0; i < shown; ++i)
      group.MemberList.Set(static_cast<int>(i), 0, stored.MyRoundMemberDataList[i].thisTemplate);
    memberGroups.push_back(std::move(group));
  }
}

// The flag is not consulted: stored numbers are drawn even with frozenCharacters off, and the next
// Save would then drop them.
void RoundData::DesignForFrozenCharacterMatrix() { FrozenList = MarksGrid(frozenChairNumbers, EditorGridSize(*this)); }

void RoundData::DesignForHoneyChairMatrix() { HoneyChairList = MarksGrid(honeyChairNumbers, EditorGridSize(*this)); }

}  // namespace Managers::Level
