#pragma once

#include <algorithm>

// The sizes of the stadiums the chair manager builds. The content check reads them too: the pool
// of decorative chairs must hold every stadium the builder can be asked for.
namespace Managers::Stadium {

// A level stadium is padded with empty rows up to this many rows.
inline constexpr int kPaddedRows = 12;
// A padding row holds this many decorative chairs more than the level has columns.
inline constexpr int kPaddingRowExtraChairs = 8;

// The menu stadium adds rows of this many decorative chairs until at least kMenuLeastChairs stand.
inline constexpr int kMenuRowChairs = 7;
inline constexpr int kMenuLeastChairs = 90;
inline constexpr int kMenuRows = (kMenuLeastChairs + kMenuRowChairs - 1) / kMenuRowChairs;
inline constexpr int kMenuChairs = kMenuRows * kMenuRowChairs;

// The decorative chairs of a level stadium of `rows` rows of `columns` playable chairs in rows
// `maxChairOnRow` wide: those beside each playable row, then those of the padding rows.
[[nodiscard]] constexpr long long LevelDecorativeChairs(int rows, int columns, int maxChairOnRow) {
  const long long besideEachRow = std::max(maxChairOnRow - std::max(columns - 1, 0), 0);
  const long long paddingRows = std::max(kPaddedRows - rows, 0);
  return rows * besideEachRow + paddingRows * (columns + kPaddingRowExtraChairs);
}

}  // namespace Managers::Stadium
