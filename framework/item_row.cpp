/*
 * Computes each text's columns once, in the constructor, and uses those spans both for drawing and
 * for finding the item under a column.
 */
#include "framework/item_row.h"

#include "framework/tilde_text.h"

namespace ixen {

ItemRow::ItemRow(int firstX, int rightEdge, const std::vector<std::string>& texts) : texts_(texts) {
  int x = firstX;
  for (const std::string& text : texts_) {
    const int length = static_cast<int>(VisibleText(text).size());
    // Tildes do not count towards the length. "Zed" at x = 11 needs 11 + 1 + 3 = 15, so it is
    // hidden when rightEdge is 14.
    spans_.push_back({x, length + 2, x + 1 + length <= rightEdge});
    x += length + 2;
  }
}

std::optional<std::size_t> ItemRow::ItemAt(int x) const {
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const Span& s = spans_[i];
    if (s.shown && x >= s.x && x < s.x + s.width) return i;
  }
  return std::nullopt;
}

void ItemRow::DrawItem(ScreenBuffer& screen, int y, std::size_t index, bool lit,
                       const ColourSet& colours) const {
  const Span& span = spans_[index];
  if (!span.shown) return;
  const std::uint8_t attr = lit ? colours.selected : colours.normal;
  const std::uint8_t hot = lit ? colours.selectedHot : colours.hot;
  screen.Put(span.x, y, {' ', attr});
  const int end = DrawTildeText(screen, span.x + 1, y, texts_[index], attr, hot);
  screen.Put(end, y, {' ', attr});
}

}  // namespace ixen
