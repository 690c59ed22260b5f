#pragma once

#include <cstddef>
#include <cstdint>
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
  std::string keyText;
  KeyCode key = 0;
  Command command = 0;
  std::uint16_t helpContext = 0;
  std::unique_ptr<Menu> submenu;
};

struct Menu {
  std::vector<MenuItem> items;
  // The entry that was highlighted when the menu last closed; the next opening starts there.
  std::size_t highlighted = 0;
};

// The command of the first entry, in tree order, whose key code is key.
std::optional<Command> FindKeyCommand(const Menu& menu, KeyCode key);
// The first entry whose hot letter is letter (lower case).
std::optional<std::size_t> FindHotLetter(const Menu& menu, char letter);

}  // namespace ixen
