/*
 * Looks up an entry by hot letter; 0, which stands for a key without a letter, matches nothing.
 */
#include "framework/menu.h"

#include "framework/tilde_text.h"

namespace ixen {

std::optional<std::size_t> FindHotLetter(const Menu& menu, char letter) {
  if (letter == 0) return std::nullopt;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    if (HotLetter(menu.items[i].text) == letter) return i;
  }
  return std::nullopt;
}

}  // namespace ixen
