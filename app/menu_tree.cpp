/*
 * Keeps the wording, keys and commands of the menus and the status line in constant tables, and
 * builds the framework's Menu and StatusDef from them. Tildes enclose the letters or key names
 * shown in the hot colour. Each shortcut key in the menu table also appears in the status table
 * with the same command, so a change to one belongs in both.
 */
#include "app/menu_tree.h"

#include <initializer_list>
#include <string_view>

#include "app/commands.h"

namespace ixen {
namespace {

struct EntryRow {
  std::string_view text;
  std::string_view keyText;
  // 0 for an entry without a shortcut, whose keyText is then empty. The two are set separately:
  // keyText is only what the box shows.
  KeyCode key;
  Command command;
};

struct SubmenuRow {
  std::string_view title;
  std::initializer_list<EntryRow> entries;
};

const std::initializer_list<SubmenuRow> kMenuTree = {
    {"Menu: ~I~nformation",
     {{"~I~xen Info", "F2", kKeyF2, cmProgramInfo}, {"~A~rd Vrel", "F3", kKeyF3, cmAuthorInfo}}},
    {"~C~ontrols",
     {{"~C~lear Screen", "ESC", kKeyEsc, cmClearOutput}, {"~Q~uit/Exit", "F1", kKeyF1, cmQuit}}},
    {"~O~hms Law",
     {{"~O~hms Law Help", "F4", kKeyF4, cmOhmsLawHelp},
      {"Find ~V~oltage", "", 0, cmVoltageFromIR},
      {"Find ~C~urrent", "", 0, cmCurrentFromVR},
      {"Find ~R~esistance", "", 0, cmResistanceFromVI}}},
    {"~P~ower Law",
     {{"~W~hat is the Power Law", "F5", kKeyF5, cmPowerLawHelp},
      {"Find ~W~attage", "", 0, cmWattageFromVI},
      {"Find ~V~oltage", "", 0, cmVoltageFromPI},
      {"Find ~C~urrent", "", 0, cmCurrentFromPV}}},
    {"~A~C conversions",
     {{"~P~-P volts to rms & peak", "", 0, cmFromPeakToPeak},
      {"~R~ms volts to peak & p-p", "", 0, cmFromRms},
      {"Pea~k~ volts to rms & p-p", "", 0, cmFromPeak}}},
    {"~R~esonance",
     {{"~E~xplain Resonance", "F6", kKeyF6, cmResonanceHelp},
      {"~C~alculate Resonance", "", 0, cmResonanceFromLC}}},
};

const std::initializer_list<StatusItem> kStatusItems = {
    {"~F1~ Exit", kKeyF1, cmQuit},          {"~F2~ Info", kKeyF2, cmProgramInfo},
    {"~F3~ Ard", kKeyF3, cmAuthorInfo},     {"~F4~ Ohms", kKeyF4, cmOhmsLawHelp},
    {"~F5~ Power", kKeyF5, cmPowerLawHelp}, {"~F6~ Resonance", kKeyF6, cmResonanceHelp},
    {"~F10~ Menu", kKeyF10, cmMenu},        {"~ESC~ Clear", kKeyEsc, cmClearOutput},
};

}  // namespace

Menu BuildMenuTree() {
  Menu bar;
  for (const SubmenuRow& row : kMenuTree) {
    // The bar's item takes ownership of the submenu below, so the pointer is empty after the move.
    auto submenu = std::make_unique<Menu>();
    for (const EntryRow& entry : row.entries) {
      submenu->items.push_back({.text = std::string(entry.text),
                                .keyText = std::string(entry.keyText),
                                .key = entry.key,
                                .command = entry.command});
    }
    // A title carries a submenu and no command, while the entries above carry a command and no
    // submenu.
    bar.items.push_back({.text = std::string(row.title), .submenu = std::move(submenu)});
  }
  return bar;
}

StatusDef BuildStatusDef() {
  return {.min = 0, .max = 0xFFFF, .items = kStatusItems};
}

}  // namespace ixen
