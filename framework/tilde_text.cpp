/*
 * Treats each tilde as an unseen switch between the plain and the hot attribute, and takes the
 * character after the first one as the hot letter.
 */
#include "framework/tilde_text.h"

#include <cctype>

namespace ixen {

std::string VisibleText(std::string_view text) {
  std::string visible;
  for (const char c : text) {
    if (c != '~') visible.push_back(c);
  }
  return visible;
}

char HotLetter(std::string_view text) {
  const auto tilde = text.find('~');
  // A tilde at the very end has no letter after it and gives 0 too.
  if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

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
