#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/colours.h"

namespace ixen {

// One character cell: a CP437 character and a PC attribute byte (background * 16 + foreground).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = kPlainAttribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell by its character and its colours' names, "'I' fg=red bg=lightgrey" (a character
// outside printable ASCII by its code, 0xB0), for test messages.
void PrintTo(const Cell& cell, std::ostream* out);

// The screen as a grid of cells, 0-based. Writes outside the grid are ignored.
class ScreenBuffer {
 public:
  // The largest grid kept: of a larger window only these columns and rows are drawn.
  static constexpr int kMostColumns = 1000;
  static constexpr int kMostRows = 500;

  // The size is taken within 0 to the largest grid.
  ScreenBuffer(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Cell At(int x, int y) const;
  void Put(int x, int y, Cell cell);
  // Resizes the grid, keeping the cells that stay inside it; new cells are blank (07h).
  // False when the grid kept is the same size as before, and nothing changed.
  bool Resize(int width, int height);

  // Where the text cursor stands: the cell the next typed character goes to. A terminal
  // that cannot hide its cursor shows it there.
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  void PlaceCursor(int x, int y);

  // The characters of row y from column x0 to x1 inclusive, as CP437 bytes.
  std::string Text(int y, int x0, int x1) const;
  std::string Text(int y) const { return Text(y, 0, width_ - 1); }

 private:
  std::size_t Index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Cell> cells_;
  int cursorX_ = 0;
  int cursorY_ = 0;
};

}  // namespace ixen
