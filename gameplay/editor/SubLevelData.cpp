/*
 * Compares an editable grid of template names with a copy of its earlier state and derives from
 * the changes which members form a couple. On a change the comparison runs first and may rename a
 * tracked member; then either the new cell count is recorded or the couple list is extended and
 * the copy refreshed. Saving flattens the grid into the arrangement, and showing the data fills a
 * fresh grid from it.
 */
#include "gameplay/editor/SubLevelData.h"

#include <algorithm>

#include "gameplay/level/ChairNumbering.h"
#include "gameplay/level/LightRotation.h"
#include "platform/engine/Log.h"

namespace Managers::Level {

namespace {

// The grid is scanned column by column, as the editor lays its first dimension out.
template <typename Visit>
bool ForEachCell(const EditorGrid<std::string>& grid, Visit visit) {
  // A visitor stops the scan by returning true, which is then also the result; false means every
  // cell was visited.
  for (int column = 0; column < grid.Columns(); ++column) {
    for (int row = 0; row < grid.Rows(); ++row) {
      if (visit(column, row)) return true;
    }
  }
  return false;
}

}  // namespace

// When no rotation comes back, lightRotation keeps its former value.
void SubLevelData::GetLightRotation(std::optional<engine::Quat> directionalLightRotation) {
  if (const std::optional<engine::Vec3> rotation = DirectionalLightRotation(directionalLightRotation))
    lightRotation = *rotation;
}

void SubLevelData::CreateLevel() {
  // The counters restart together with the couple list, because OnPersonAdded tells a first member
  // from a second by whether _topPersonCount is odd.
  _coupleCounter = 0;
  _topPersonCount = 0;
  arrangement.clear();
  CouplesForTracking.clear();
  SquareCelledMatrix = EditorGrid<std::string>(dimensions.x, dimensions.y);
  CopyArray();
}

void SubLevelData::CopyArray() { SquareCellMatrixCopy = SquareCelledMatrix; }

void SubLevelData::OnValueChange() {
  // Must come before OnPersonAdded, which overwrites the copy that this comparison reads.
  const bool same = IsSame();
  // A changed cell count is taken as a resize: it is recorded, and no couple is opened or
  // completed.
  if (SquareCelledMatrix.CellCount() != _lenght) _lenght = SquareCelledMatrix.CellCount();
  else if (!same) OnPersonAdded();
}

void SubLevelData::OnListChanged() {
  // Called for its side effect alone: a replaced template still reaches ChangePerson.
  static_cast<void>(IsSame());
  _lenght = SquareCelledMatrix.CellCount();
}

bool SubLevelData::IsSame() {
  bool same = SquareCelledMatrix.Columns() == SquareCellMatrixCopy.Columns() &&
              SquareCelledMatrix.Rows() == SquareCellMatrixCopy.Rows();
  bool oddReplacements = false;
  std::string oldPerson;
  std::string newPerson;
  static_cast<void>(ForEachCell(SquareCelledMatrix, [&](int column, int row) {
    const std::string now = SquareCelledMatrix.Get(column, row);
    const std::string before = SquareCellMatrixCopy.Get(column, row);
    if (now == before) return false;
    same = false;
    if (!before.empty()) {
      oldPerson = before;
      newPerson = now;
      // Flips for each name replaced by another name. One replacement of A by B leaves it true and
      // renames A in the couples; two members trading cells flip it twice, so the couples stay as
      // they are.
      if (!now.empty()) oddReplacements = !oddReplacements;
    }
    return false;
  }));
  if (oddReplacements) ChangePerson(oldPerson, newPerson);
  return same;
}

int SubLevelData::PlacedCount() const {
  int count = 0;
  static_cast<void>(ForEachCell(SquareCelledMatrix, [&](int column, int row) {
    count += SquareCelledMatrix.Get(column, row).empty() ? 0 : 1;
    return false;
  }));
  return count;
}

void SubLevelData::OnPersonAdded() {
  if (PlacedCount() != _topPersonCount) {
    ++_topPersonCount;
    // A change that placed nothing new (a member taken away) opens or completes no couple.
    if (const std::optional<std::string> added = FindNewAddedModel()) {
      // Placing A, B and C one after another takes the count to 1, 2 and 3: A opens couple 0, B
      // completes it and C opens couple 1.
      if (_topPersonCount % 2 == 1) CouplesForTracking.push_back({_coupleCounter++, *added, {}});
      else if (!CouplesForTracking.empty()) CouplesForTracking.back().member2 = *added;
    }
  }
  CopyArray();
}

// Renames only the first match in list order and keeps the couple's id. With couples A-B and A-C,
// changing A to D gives D-B and leaves A-C.
void SubLevelData::ChangePerson(const std::string& oldPerson, const std::string& newPerson) {
  engine::Log::Info("changing person");
  for (Person::MyCouple& couple : CouplesForTracking) {
    if (couple.member1 == oldPerson) {
      couple.member1 = newPerson;
      return;
    }
    if (couple.member2 == oldPerson) {
      couple.member2 = newPerson;
      return;
    }
  }
}

// Finds the newcomer by elimination against the tracked couples, not by comparing with the grid
// copy. While no couple exists, the first occupied cell in scan order is the answer.
std::optional<std::string> SubLevelData::FindNewAddedModel() const {
  std::optional<std::string> found;
  if (CouplesForTracking.empty()) {
    static_cast<void>(ForEachCell(SquareCelledMatrix, [&](int column, int row) {
      std::string placed = SquareCelledMatrix.Get(column, row);
      if (placed.empty()) return false;
      found = std::move(placed);
      return true;
    }));
    return found;
  }
  // The list is not empty here, so back() and the end() - 1 below are valid.
  const Person::MyCouple& last = CouplesForTracking.back();
  const auto inEarlierCouple = [&](const std::string& placed) {
    return std::any_of(CouplesForTracking.begin(), CouplesForTracking.end() - 1, [&](const Person::MyCouple& couple) {
      return couple.member1 == placed || couple.member2 == placed;
    });
  };
  static_cast<void>(ForEachCell(SquareCelledMatrix, [&](int column, int row) {
    std::string placed = SquareCelledMatrix.Get(column, row);
    if (placed.empty() || inEarlierCouple(placed)) return false;
    // With a last couple of A and an empty partner, two A cells in the grid make the scan return
    // A, and OnPersonAdded completes the couple as A-A.
    const bool inLastCouple = last.member1 == placed || last.member2 == placed;
    // A lone first member placed a second time is its own partner.
    const bool ownPartner = last.member2.empty() && last.member1 == placed && TryToFindAnotherSameObject(placed) == 2;
    if (inLastCouple && !ownPartner) return false;
    found = std::move(placed);
    return true;
  }));
  return found;
}

int SubLevelData::TryToFindAnotherSameObject(const std::string& searchedObject) const {
  int count = 0;
  static_cast<void>(ForEachCell(SquareCelledMatrix, [&](int column, int row) {
    count += SquareCelledMatrix.Get(column, row) == searchedObject ? 1 : 0;
    return false;
  }));
  return count;
}

void SubLevelData::Save() {
  _rowCount = SquareCelledMatrix.Columns();
  _columnCount = SquareCelledMatrix.Rows();
  arrangement.clear();
  // The highest row comes first. In a grid of 3 columns and 2 rows, cell (0,1) becomes entry 0 and
  // cell (0,0) becomes entry 3.
  for (int row = SquareCelledMatrix.Rows() - 1; row >= 0; --row) {
    for (int column = 0; column < SquareCelledMatrix.Columns(); ++column)
      arrangement.push_back(SquareCelledMatrix.Get(column, row));
  }
  CopyArray();
}

void SubLevelData::ShowData() { DesignForMatrix(); }

// Replaces the whole grid, so edits not yet saved to arrangement are lost. The tracked couples are
// not touched.
void SubLevelData::DesignForMatrix() {
  SquareCelledMatrix = EditorGrid<std::string>(dimensions.x, dimensions.y);
  const int columns = SquareCelledMatrix.Columns();
  const int rows = SquareCelledMatrix.Rows();
  // Entries beyond the grid (an arrangement saved with other dimensions) are left out.
  for (std::size_t chair = 0; columns > 0 && chair < arrangement.size(); ++chair) {
    const GridCell cell = ChairToGridCell(static_cast<int>(chair), columns, rows);
    SquareCelledMatrix.Set(cell.column, cell.row, arrangement[chair]);
  }
  // Brings the copy level with the filled grid, so the next comparison does not take the loaded
  // members for edits.
  CopyArray();
}

}  // namespace Managers::Level
