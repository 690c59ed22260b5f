/*
 * Turns the command table into the menu tree and the status items into the status line's
 * definition; submenus stand in the order their titles first occur in the table.
 */
#include "app/menu_tree.h"

#include <type_traits>

#include "commands/commands.h"
#include "framework/event.h"

namespace ixen {
namespace {

static_assert(std::is_same_v<CommandCode, Command>);
static_assert(kQuitCode == cmQuit && kMenuCode == cmMenu);

// The key of the status item that gives the command, or 0.
KeyCode StatusKeyOf(Command command) {
  // The first matching row wins if several give the same command.
  for (const StatusItemRow& row : StatusItems()) {
    if (row.command == command) return row.key;
  }
  return 0;
}

// Finds the submenu by exact title or appends an empty one. The Menu is on the heap, so the
// reference outlives growth of bar.items.
Menu& SubmenuTitled(Menu& bar, std::string_view title) {
  for (MenuItem& item : bar.items) {
    if (item.text == title) return *item.submenu;
  }
  bar.items.push_back({.text = std::string(title), .submenu = std::make_unique<Menu>()});
  return *bar.items.back().submenu;
}

}  // namespace

Menu BuildMenuTree() {
  Menu bar;
  for (const CommandRow& row : Commands()) {
    SubmenuTitled(bar, row.submenu)
        .items.push_back(
            {.text = std::string(row.entry), .key = StatusKeyOf(row.code), .command = row.code});
  }
  return bar;
}

StatusDef BuildStatusDef() {
  StatusDef def;
  for (const StatusItemRow& row : StatusItems()) {
    def.items.push_back({.key = row.key, .label = std::string(row.label), .command = row.command});
  }
  return def;
}

}  // namespace ixen
