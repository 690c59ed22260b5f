#pragma once

#include <optional>

#include "framework/menu.h"
#include "framework/rect.h"
#include "framework/view.h"

namespace ixen {

// The framed box in which a submenu opens.
class MenuBox {
 public:
  // A box whose left edge is one column left of titleX, moved left if it would pass the
  // screen's right edge.
  MenuBox(Menu& menu, int titleX, int top, int screenWidth);

  const Rect& Bounds() const { return bounds_; }
  Menu& GetMenu() const { return menu_; }
  // The cells that take the shadow: the box moved right and down, less the box itself.
  Rect ShadowArea(int screenHeight) const;
  // The entry on the screen row y within the box's columns, if any.
  std::optional<std::size_t> EntryAt(int x, int y) const;

  void Draw(ScreenBuffer& screen, const ColourSet& colours) const;

 private:
  void DrawFrameRow(ScreenBuffer& screen, int y, std::uint8_t left, std::uint8_t right,
                    std::uint8_t attr) const;
  void DrawEntry(ScreenBuffer& screen, const ColourSet& colours, std::size_t index) const;
  // The cells underneath keep their characters and take the attribute.
  void DrawShadow(ScreenBuffer& screen, std::uint8_t attr) const;

  Menu& menu_;
  Rect bounds_;
};

}  // namespace ixen
