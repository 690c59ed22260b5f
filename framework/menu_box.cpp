/*
 * Sizes, places and draws the box of one menu. The constructor fixes the bounds from the longest
 * entry and the screen width, and drawing, hit testing and the shadow all work from those bounds.
 * The highlighted entry is read from the Menu at each Draw, so the caller changes it there and
 * draws again. The Menu is held by reference and must outlive the box.
 */
#include "framework/menu_box.h"

#include <algorithm>

#include "framework/tilde_text.h"

namespace ixen {
namespace {

constexpr std::uint8_t kHorizontal = 0xC4;
constexpr std::uint8_t kVertical = 0xB3;
constexpr std::uint8_t kTopLeft = 0xDA;
constexpr std::uint8_t kTopRight = 0xBF;
constexpr std::uint8_t kBottomLeft = 0xC0;
constexpr std::uint8_t kBottomRight = 0xD9;

// Visible text, plus two blanks and the key's name if it has one: "Long entry" with F8 is 10 + 2 +
// 2 = 14.
int EntryLength(const MenuItem& item) {
  const int text = static_cast<int>(VisibleText(item.text).size());
  const std::string_view key = KeyName(item.key);
  return key.empty() ? text : text + 2 + static_cast<int>(key.size());
}

int BoxWidth(const Menu& menu) {
  int longest = 0;
  for (const MenuItem& item : menu.items)
    longest = std::max(longest, EntryLength(item));
  // The 6 is three columns on each side: outer blank, frame, inner blank.
  return std::max(10, 6 + longest);
}

}  // namespace

MenuBox::MenuBox(Menu& menu, int titleX, int top, int screenWidth) : menu_(menu) {
  const int width = BoxWidth(menu);
  // One column left of the title, moved left if the box would pass the screen's edge: title 5,
  // width 20 and screen 22 give min(4, 2) = 2. A box wider than the screen starts at 0.
  const int left = std::max(0, std::min(titleX - 1, screenWidth - width));
  bounds_ = {left, top, left + width, top + static_cast<int>(menu.items.size()) + 2};
}

Rect MenuBox::ShadowArea(int screenHeight) const {
  return bounds_.Moved(screenHeight > 25 ? 1 : 2, 1);
}

std::optional<std::size_t> MenuBox::EntryAt(int x, int y) const {
  // The top and bottom frame rows hold no entry, but the side frames and blanks count as part of
  // their row's entry.
  if (x < bounds_.ax || x >= bounds_.bx || y <= bounds_.ay || y >= bounds_.by - 1) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(y - bounds_.ay - 1);
}

void MenuBox::Draw(ScreenBuffer& screen, const ColourSet& colours) const {
  DrawFrameRow(screen, bounds_.ay, kTopLeft, kTopRight, colours.normal);
  for (std::size_t i = 0; i < menu_.items.size(); ++i)
    DrawEntry(screen, colours, i);
  DrawFrameRow(screen, bounds_.by - 1, kBottomLeft, kBottomRight, colours.normal);
  if (colours.shadow) DrawShadow(screen, *colours.shadow);
}

void MenuBox::DrawFrameRow(ScreenBuffer& screen, int y, std::uint8_t left, std::uint8_t right,
                           std::uint8_t attr) const {
  for (int x = bounds_.ax; x < bounds_.bx; ++x)
    screen.Put(x, y, {kHorizontal, attr});
  screen.Put(bounds_.ax, y, {' ', attr});
  screen.Put(bounds_.ax + 1, y, {left, attr});
  screen.Put(bounds_.bx - 2, y, {right, attr});
  screen.Put(bounds_.bx - 1, y, {' ', attr});
}

void MenuBox::DrawEntry(ScreenBuffer& screen, const ColourSet& colours, std::size_t index) const {
  const MenuItem& item = menu_.items[index];
  const int y = bounds_.ay + 1 + static_cast<int>(index);
  const bool lit = index == menu_.highlighted;
  const std::uint8_t attr = lit ? colours.selected : colours.normal;
  const std::uint8_t hot = lit ? colours.selectedHot : colours.hot;
  // The row's horizontal line is only a base: the loop below overwrites it between the side
  // frames, so the highlight fills the whole inner width.
  DrawFrameRow(screen, y, kVertical, kVertical, colours.normal);
  for (int x = bounds_.ax + 2; x < bounds_.bx - 2; ++x)
    screen.Put(x, y, {' ', attr});
  DrawTildeText(screen, bounds_.ax + 3, y, item.text, attr, hot);
  const std::string_view key = KeyName(item.key);
  // Right-aligned, with one blank left before the frame. Passing attr twice below gives the key no
  // hot letter.
  const int keyX = bounds_.bx - 3 - static_cast<int>(key.size());
  DrawTildeText(screen, keyX, y, key, attr, attr);
}

void MenuBox::DrawShadow(ScreenBuffer& screen, std::uint8_t attr) const {
  const Rect shadow = ShadowArea(screen.Height());
  for (int y = shadow.ay; y < shadow.by; ++y) {
    for (int x = shadow.ax; x < shadow.bx; ++x) {
      // The shifted rectangle overlaps the box itself and can reach past the screen's edge.
      if (bounds_.Contains(x, y) || !screen.Contains(x, y)) continue;
      // The character stays and only the attribute changes, so drawing the box again gives the
      // same shadow.
      screen.Put(x, y, {screen.At(x, y).ch, attr});
    }
  }
}

}  // namespace ixen
