/*
 * Fills the overlap of a given rectangle and the desktop's bounds; when they do not meet, nothing
 * is drawn.
 */
#include "framework/desktop.h"

#include <algorithm>

namespace ixen {

void Desktop::DrawArea(const Rect& r) {
  const Rect& b = Bounds();
  for (int y = std::max(r.ay, b.ay); y < std::min(r.by, b.by); ++y) {
    for (int x = std::max(r.ax, b.ax); x < std::min(r.bx, b.bx); ++x) {
      Screen().Put(x, y, {kPattern, Colours().desktop});
    }
  }
}

}  // namespace ixen
