#pragma once

#include "gameplay/level/RoundData.h"

namespace Managers::Level {

// Board shape rules shared by level creation, the content validator and the level tool.

// Columns of a board whose round has no special dimensions, and rows of its editor grids.
inline constexpr int kDefaultColumns = 5;
inline constexpr int kDefaultEditorRows = 7;

struct GridSize {
  int columns = 0;
  int rows = 0;

  friend bool operator==(const GridSize&, const GridSize&) = default;
};

// dimensions.x when the round has special dimensions, else 5.
[[nodiscard]] int ColumnCount(const RoundData& round) noexcept;

// Members the level creation places: x × y of the stored dimensions for random seating (whether
// or not they are special), else the arrangement's length.
[[nodiscard]] long long MembersToPlace(const RoundData& round) noexcept;

// Whole rows the stadium builder makes for the round; 0 when it would build the menu stadium
// (nothing to place) or could not finish (no columns).
[[nodiscard]] int BuiltRowCount(const RoundData& round) noexcept;

// The shape of the round's editor grids: the special dimensions, else 5 columns by 7 rows for a
// hand-made round and by the rows the builder makes for a random one.
[[nodiscard]] GridSize EditorGridSize(const RoundData& round) noexcept;

}  // namespace Managers::Level
