#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/event.h"

namespace ixen {

struct Menu;

// A command entry, or a submenu entry when submenu is set.
struct MenuItem {
  std::string text;  // hot letter between tildes
  KeyCode key = 0;   // shown at the entry's right by its name; 0 for none
  Command command = 0;
  std::unique_ptr<Menu> submenu = nullptr;  // none for a command entry
};

struct Menu {
  std::vector<MenuItem> items;
  // The entry that was highlighted when the menu last closed; the next opening starts there.
  std::size_t highlighted = 0;
};

// The first entry whose hot letter is letter (lower case).
std::optional<std::size_t> FindHotLetter(const Menu& menu, char letter);

}  // namespace ixen
