#pragma once

namespace ixen {

// A rectangle of cells, 0-based, right and lower edges exclusive.
struct Rect {
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;

  int Width() const { return bx - ax; }
  int Height() const { return by - ay; }
  bool Contains(int x, int y) const { return x >= ax && x < bx && y >= ay && y < by; }
  Rect Moved(int dx, int dy) const { return {ax + dx, ay + dy, bx + dx, by + dy}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ixen
