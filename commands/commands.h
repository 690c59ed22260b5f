#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "calculators/calculator_page.h"
#include "platform/key_codes.h"

namespace ixen {

// A command's code, of the framework's type `Command`; app/menu_tree.cpp checks that the two
// and the framework's own codes below agree.
using CommandCode = std::uint16_t;
// The framework's own commands, which it carries out itself: its cmQuit and cmMenu.
inline constexpr CommandCode kQuitCode = 1;
inline constexpr CommandCode kMenuCode = 3;

// One command of the menus: its code, the title of the submenu that lists it, its entry text
// (hot letter between tildes), then either the procedure it runs or the calculator it runs,
// with the name the command line knows that calculator by. The framework's own commands have
// neither: the framework carries them out itself.
struct CommandRow {
  CommandCode code;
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

// One item of the status line: its key, the label shown after the key's name, its command and
// what it does, as --help and the docs say it.
struct StatusItemRow {
  KeyCode key;
  std::string_view label;
  CommandCode command;
  std::string_view does;
};

// The eight items of the status line, in order.
std::span<const StatusItemRow> StatusItems();
// What the status item of that key does, as --help and the docs say it: "Ohm's law explained".
std::string_view KeyMeaning(KeyCode key);
// The calculator row of that name, or nullptr.
const CommandRow* CalculatorNamed(std::string_view name);

}  // namespace ixen
