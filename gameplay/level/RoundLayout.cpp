/*
 * Works out a round's board shape from its flags, stored dimensions and arrangement. Member counts
 * are kept in long long, so the product of two large authored sides cannot overflow before
 * ClampedSide narrows the row count to an int.
 */
#include "gameplay/level/RoundLayout.h"

#include <algorithm>

namespace Managers::Level {

namespace {

// Keeps grids of an absurd authored size from being allocated; the validator rejects them.
constexpr long long kLargestGridSide = 1 << 12;

int ClampedSide(long long side) noexcept { return static_cast<int>(std::clamp(side, 0LL, kLargestGridSide)); }

}  // namespace

int ColumnCount(const RoundData& round) noexcept {
  return round.specialDimensions ? round.dimensions.x : kDefaultColumns;
}

long long MembersToPlace(const RoundData& round) noexcept {
  if (round.randomizeStartingPositions)
    return static_cast<long long>(round.dimensions.x) * static_cast<long long>(round.dimensions.y);
  return static_cast<long long>(round.arrangement.size());
}

int BuiltRowCount(const RoundData& round) noexcept {
  const long long members = MembersToPlace(round);
  const long long columns = ColumnCount(round);
  // Also keeps a zero column count away from the division below.
  if (members <= 0 || columns <= 0) return 0;
  // Rounds up so that a partly filled row counts as a whole one: 33 members in 5 columns give (33
  // + 4) / 5 = 7 rows.
  return ClampedSide((members + columns - 1) / columns);
}

GridSize EditorGridSize(const RoundData& round) noexcept {
  if (round.specialDimensions) return {ClampedSide(round.dimensions.x), ClampedSide(round.dimensions.y)};
  if (round.randomizeStartingPositions) return {kDefaultColumns, BuiltRowCount(round)};
  return {kDefaultColumns, kDefaultEditorRows};
}

}  // namespace Managers::Level
