#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Managers::Level {

// A two-dimensional editor grid indexed [column, row]. Reads outside the grid give an empty
// value and writes outside it are dropped, so a grid of the wrong size cannot corrupt memory.
template <typename T>
class EditorGrid {
 public:
  EditorGrid() = default;
  EditorGrid(int columns, int rows)
      : _columns(columns > 0 && rows > 0 ? columns : 0),
        _rows(columns > 0 && rows > 0 ? rows : 0),
        _cells(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows)) {}

  [[nodiscard]] int Columns() const noexcept { return _columns; }
  [[nodiscard]] int Rows() const noexcept { return _rows; }
  [[nodiscard]] int CellCount() const noexcept { return _columns * _rows; }

  [[nodiscard]] bool Contains(int column, int row) const noexcept {
    return column >= 0 && column < _columns && row >= 0 && row < _rows;
  }

  [[nodiscard]] T Get(int column, int row) const { return Contains(column, row) ? T(_cells[Index(column, row)]) : T{}; }

  void Set(int column, int row, T value) {
    if (Contains(column, row)) _cells[Index(column, row)] = std::move(value);
  }

  friend bool operator==(const EditorGrid&, const EditorGrid&) = default;

 private:
  [[nodiscard]] std::size_t Index(int column, int row) const noexcept {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
  }

  int _columns = 0;
  int _rows = 0;
  std::vector<T> _cells;
};

}  // namespace Managers::Level
