#pragma once

#include "framework/view.h"

namespace ixen {

// The background behind the menus: a light shade (B0h) in the desktop colour.
class Desktop : public View {
 public:
  static constexpr std::uint8_t kPattern = 0xB0;

  using View::View;
  void Draw() override { DrawArea(Bounds()); }
  // Draws the pattern over the part of r inside the desktop.
  void DrawArea(const Rect& r);
};

}  // namespace ixen
