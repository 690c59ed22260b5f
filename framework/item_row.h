#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/colour_set.h"
#include "platform/screen_buffer.h"

namespace ixen {

// Tilde texts laid out side by side on one row, each with a blank on either side and no
// further gap, as the menu bar's titles and the status line's items are.
class ItemRow {
 public:
  struct Span {
    int x;  // the blank before the text
    int width;
    bool shown;  // the text, without its trailing blank, fits on the row
  };

  ItemRow(int firstX, int rightEdge, const std::vector<std::string>& texts);

  // The texts of menu entries, in order.
  template <class Item>
  static std::vector<std::string> TextsOf(const std::vector<Item>& items) {
    std::vector<std::string> texts;
    for (const Item& item : items)
      texts.push_back(item.text);
    return texts;
  }

  const Span& At(std::size_t index) const { return spans_[index]; }
  // The shown item whose cells hold column x.
  std::optional<std::size_t> ItemAt(int x) const;
  void DrawItem(ScreenBuffer& screen, int y, std::size_t index, bool lit,
                const ColourSet& colours) const;

 private:
  std::vector<std::string> texts_;
  std::vector<Span> spans_;
};

}  // namespace ixen
