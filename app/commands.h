#pragma once

#include <span>
#include <string_view>

#include "framework/event.h"
#include "framework/menu.h"
#include "framework/status_line.h"
#include "values/calculation.h"

namespace ixen {

// One command of the menus: its code, the title of the submenu that lists it, its entry text
// (hot letter between tildes), the procedure it runs and, for a calculator, what it asks for
// and computes and the name the command line knows it by. The framework's own commands have
// no procedure: the framework carries them out itself.
struct CommandRow {
  Command code;
  std::string_view submenu;
  std::string_view entry;
  void (*action)();
  const Calculation* calculation;
  std::string_view name = {};
};

// Every row, in menu order: the submenus in the order their titles first appear, the entries
// of each in row order.
std::span<const CommandRow> Commands();
// The menu bar's submenus, built from the rows. An entry shows the key of the status item
// that gives its command.
Menu BuildMenuTree();
// The eight key items of the status line.
StatusDef BuildStatusDef();
// The calculator row of that name, or nullptr.
const CommandRow* CalculatorNamed(std::string_view name);

}  // namespace ixen
