/*
 * Keeps the screen's cells in one row-by-row vector, with bounds checks on reading and writing.
 * Sizes are clamped when a grid is built, and resizing builds a new grid, so the same limits hold
 * there. Copying and text extraction go through the checked access and need no range tests of
 * their own.
 */
#include "platform/screen_buffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace ixen {

void PrintTo(const Cell& cell, std::ostream* out) {
  if (cell.ch >= 0x20 && cell.ch < 0x7F) {
    *out << '\'' << static_cast<char>(cell.ch) << '\'';
  } else {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", cell.ch);
    *out << code;
  }
  *out << ' ' << AttributeName(cell.attr);
}

// The cell count uses the clamped members, which are declared before cells_ and so are set first;
// it is at most 1000 * 500 = 500000.
ScreenBuffer::ScreenBuffer(int width, int height)
    : width_(std::clamp(width, 0, kMostColumns)),
      height_(std::clamp(height, 0, kMostRows)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

// Needs a position inside the grid; callers check with Contains first. In an 80-column grid (3, 2)
// is 2 * 80 + 3 = 163.
std::size_t ScreenBuffer::Index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

Cell ScreenBuffer::At(int x, int y) const {
  return Contains(x, y) ? cells_[Index(x, y)] : Cell{};
}

void ScreenBuffer::Put(int x, int y, Cell cell) {
  if (Contains(x, y)) cells_[Index(x, y)] = cell;
}

bool ScreenBuffer::Resize(int width, int height) {
  ScreenBuffer resized(width, height);
  // Compares the clamped size, so 5000x2000 and then 6000x3000 count as the same grid.
  if (resized.width_ == width_ && resized.height_ == height_) return false;
  for (int y = 0; y < std::min(resized.height_, height_); ++y) {
    for (int x = 0; x < std::min(resized.width_, width_); ++x)
      resized.Put(x, y, At(x, y));
  }
  // A new grid has its cursor at (0, 0), so the position is carried over before this object is
  // replaced.
  resized.PlaceCursor(cursorX_, cursorY_);
  *this = std::move(resized);
  return true;
}

void ScreenBuffer::PlaceCursor(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
}

std::string ScreenBuffer::Text(int y, int x0, int x1) const {
  std::string text;
  // Columns outside the grid read as spaces, and x1 below x0 gives an empty string, as for a grid
  // of width 0.
  for (int x = x0; x <= x1; ++x)
    text.push_back(static_cast<char>(At(x, y).ch));
  return text;
}

}  // namespace ixen
