#pragma once

namespace Managers::Level {

// The one chair numbering of the game. With X columns, chair k sits in row k / X (row 0 is the
// front row) and column k % X, left to right. The editor grids are indexed [column, row] with Y
// rows, and their last row is the front row: chair k is cell [k % X, Y - 1 - k / X].
struct GridCell {
  int column = 0;
  int row = 0;

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

[[nodiscard]] constexpr int ChairRow(int chair, int columns) noexcept { return chair / columns; }
[[nodiscard]] constexpr int ChairColumn(int chair, int columns) noexcept { return chair % columns; }

[[nodiscard]] constexpr GridCell ChairToGridCell(int chair, int columns, int rows) noexcept {
  return {ChairColumn(chair, columns), rows - 1 - ChairRow(chair, columns)};
}

[[nodiscard]] constexpr int GridCellToChair(GridCell cell, int columns, int rows) noexcept {
  return (rows - 1 - cell.row) * columns + cell.column;
}

}  // namespace Managers::Level
