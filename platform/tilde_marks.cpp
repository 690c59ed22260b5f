/*
 * Drops the tildes from marked text and finds the letter after the first one.
 */
#include "platform/tilde_marks.h"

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
  if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
  // tolower is undefined for negative values, which a signed char above 7Fh would give.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

}  // namespace ixen
