#pragma once

#include <span>
#include <string_view>

#include "calculators/calculator_page.h"
#include "framework/event.h"
#include "framework/menu.h"
#include "framework/status_line.h"
#include "values/calculation.h"

namespace ixen {

// One command of the menus: its code, the title of the submenu that lists it, its entry text
// (hot letter between tildes), then either the procedure it runs or the calculator it runs,
// with the name the command line knows that calculator by. The framework's own commands have
// neither: the framework carries them out itself.
struct CommandRow {
  Command code;
  std::string_view submenu;
  std::string_view entry;
  void (*action)();
  const Calculator* calculator = nullptr;
  std::string_view name = {};
};

// Carries out the row's command: its procedure, or its calculator's page; false for the
// framework's own commands, which the row does not carry out.
bool RunCommand(const CommandRow& row);

// Every row, in menu order: the submenus in the order their titles first appear, the entries
// of each in row order.
std::span<const CommandRow> Commands();
// The menu bar's submenus, built from the rows. An entry shows the key of the status item
// that gives its command.
Menu BuildMenuTree();
// The eight key items of the status line.
StatusDef BuildStatusDef();
// What the status item of that key does, as --help and the docs say it: "Ohm's law explained".
std::string_view KeyMeaning(KeyCode key);
// The calculator row of that name, or nullptr.
const CommandRow* CalculatorNamed(std::string_view name);

}  // namespace ixen
