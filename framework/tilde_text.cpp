/*
 * Walks the text once, switching between the two attributes at each tilde, so the marks themselves
 * take up no column.
 */
#include "framework/tilde_text.h"

namespace ixen {

int DrawTildeText(ScreenBuffer& screen, int x, int y, std::string_view text, std::uint8_t attr,
                  std::uint8_t hotAttr) {
  bool hot = false;
  for (const char c : text) {
    if (c == '~') {
      hot = !hot;
      continue;
    }
    screen.Put(x++, y, {static_cast<std::uint8_t>(c), hot ? hotAttr : attr});
  }
  return x;
}

}  // namespace ixen
