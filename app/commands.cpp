/*
 * Keeps the program's commands and status keys in two constant tables and derives the rest from
 * them: the menu tree, the status line, the meaning of a key and the lookup of a calculator by
 * name. The command code joins the tables, which is how a menu entry finds the key to show beside
 * it. RunCommand carries out a row taken from the first table. Spans and pointers into that table
 * stay valid for the whole run.
 */
#include "app/commands.h"

#include <array>

#include "calculators/calculators.h"
#include "pages/pages.h"
#include "screen/page_frame.h"

namespace ixen {
namespace {

// The program's commands; cmQuit (1) and cmMenu (3) are the framework's own.
constexpr Command cmProgramInfo = 201;
// These numbers must differ from each other and from the framework's, but they do not set the menu
// order: cmClearOutput is 301, yet its row comes third.
constexpr Command cmAuthorInfo = 202;
constexpr Command cmOhmsLawHelp = 211;
constexpr Command cmVoltageFromIR = 212;
constexpr Command cmCurrentFromVR = 213;
constexpr Command cmResistanceFromVI = 214;
constexpr Command cmPowerLawHelp = 221;
constexpr Command cmWattageFromVI = 222;
constexpr Command cmVoltageFromPI = 223;
constexpr Command cmCurrentFromPV = 224;
constexpr Command cmFromPeakToPeak = 231;
constexpr Command cmFromRms = 232;
constexpr Command cmFromPeak = 233;
constexpr Command cmResonanceHelp = 241;
constexpr Command cmResonanceFromLC = 242;
constexpr Command cmClearOutput = 301;

// A submenu's title is also its identity: rows land in the same box when their titles are equal
// character for character, tildes included. Sharing these constants keeps a box from splitting in
// two.
constexpr std::string_view kInformation = "Menu: ~I~nformation";
constexpr std::string_view kControls = "~C~ontrols";
constexpr std::string_view kOhmsLaw = "~O~hms Law";
constexpr std::string_view kPowerLaw = "~P~ower Law";
constexpr std::string_view kAcConversions = "~A~C conversions";
constexpr std::string_view kResonance = "~R~esonance";

// A row gives either an action or a calculator, and cmQuit gives neither. Rows without a
// calculator leave the last two fields at their defaults, nullptr and an empty name.
constexpr auto kCommands = std::to_array<CommandRow>({
    {cmProgramInfo, kInformation, "~I~xen Info", ShowProgramInfo},
    {cmAuthorInfo, kInformation, "~A~rd Vrel", ShowAuthorInfo},
    {cmClearOutput, kControls, "~C~lear Screen", ClearOutput},
    {cmQuit, kControls, "~Q~uit/Exit", nullptr},
    {cmOhmsLawHelp, kOhmsLaw, "~O~hms Law Help", ShowOhmsLawHelp},
    {cmVoltageFromIR, kOhmsLaw, "Find ~V~oltage", nullptr, &kVoltageFromIR, "ohms-voltage"},
    {cmCurrentFromVR, kOhmsLaw, "Find ~C~urrent", nullptr, &kCurrentFromVR, "ohms-current"},
    {cmResistanceFromVI, kOhmsLaw, "Find ~R~esistance", nullptr, &kResistanceFromVI,
     "ohms-resistance"},
    {cmPowerLawHelp, kPowerLaw, "~W~hat is the Power Law", ShowPowerLawHelp},
    {cmWattageFromVI, kPowerLaw, "Find ~W~attage", nullptr, &kWattageFromVI, "power-wattage"},
    {cmVoltageFromPI, kPowerLaw, "Find ~V~oltage", nullptr, &kVoltageFromPI, "power-voltage"},
    {cmCurrentFromPV, kPowerLaw, "Find ~C~urrent", nullptr, &kCurrentFromPV, "power-current"},
    {cmFromPeakToPeak, kAcConversions, "~P~-P volts to rms & peak", nullptr, &kFromPeakToPeak,
     "ac-pp"},
    {cmFromRms, kAcConversions, "~R~ms volts to peak & p-p", nullptr, &kFromRms, "ac-rms"},
    {cmFromPeak, kAcConversions, "Pea~k~ volts to rms & p-p", nullptr, &kFromPeak, "ac-peak"},
    {cmResonanceHelp, kResonance, "~E~xplain Resonance", ShowResonanceHelp},
    {cmResonanceFromLC, kResonance, "~C~alculate Resonance", nullptr, &kResonanceFromLC,
     "resonance"},
});

// One item of the status line: its key, the label shown after the key's name, its command and
// what it does, as --help and the docs say it.
struct StatusItemRow {
  KeyCode key;
  std::string_view label;
  Command command;
  std::string_view does;
};

// The status line, in order: each item shows its key's name, then its label.
constexpr auto kStatusLine = std::to_array<StatusItemRow>({
    {kKeyF1, "Exit", cmQuit, "quit"},
    {kKeyF2, "Info", cmProgramInfo, "program information"},
    {kKeyF3, "Ard", cmAuthorInfo, "about the author"},
    {kKeyF4, "Ohms", cmOhmsLawHelp, "Ohm's law explained"},
    {kKeyF5, "Power", cmPowerLawHelp, "the power law explained"},
    {kKeyF6, "Resonance", cmResonanceHelp, "resonance explained"},
    {kKeyF10, "Menu", cmMenu, "activate the menu bar"},
    {kKeyEsc, "Clear", cmClearOutput, "clear the output area"},
});

// The key of the status item that gives the command, or 0.
KeyCode StatusKeyOf(Command command) {
  // The first match wins. The code for the Ohms Law help gives F4, while the one for finding a
  // voltage is in no status row and gives 0.
  for (const StatusItemRow& row : kStatusLine) {
    if (row.command == command) return row.key;
  }
  return 0;
}

Menu& SubmenuTitled(Menu& bar, std::string_view title) {
  for (MenuItem& item : bar.items) {
    if (item.text == title) return *item.submenu;
  }
  // The submenu is allocated apart from its item, so a reference to it stays good when bar.items
  // grows and moves its items.
  bar.items.push_back({.text = std::string(title), .submenu = std::make_unique<Menu>()});
  return *bar.items.back().submenu;
}

}  // namespace

std::span<const CommandRow> Commands() {
  return kCommands;
}

Menu BuildMenuTree() {
  Menu bar;
  // The first row creates the Information box, the second finds it again and the third creates
  // Controls; all the rows together make six boxes.
  for (const CommandRow& row : kCommands) {
    SubmenuTitled(bar, row.submenu)
        .items.push_back(
            {.text = std::string(row.entry), .key = StatusKeyOf(row.code), .command = row.code});
  }
  return bar;
}

std::string_view KeyMeaning(KeyCode key) {
  for (const StatusItemRow& row : kStatusLine) {
    if (row.key == key) return row.does;
  }
  return {};
}

const CommandRow* CalculatorNamed(std::string_view name) {
  for (const CommandRow& row : kCommands) {
    // The calculator test keeps an empty name from matching the rows that have none, such as the
    // first. It also means that a caller may use the calculator of a returned row without checking
    // it.
    if (row.calculator != nullptr && row.name == name) return &row;
  }
  return nullptr;
}

bool RunCommand(const CommandRow& row) {
  // The calculator is looked at first, so an action in the same row would be passed over in
  // silence.
  if (row.calculator != nullptr) {
    RunCalculator(*row.calculator);
    return true;
  }
  if (row.action == nullptr) return false;
  row.action();
  return true;
}

StatusDef BuildStatusDef() {
  StatusDef def;
  for (const StatusItemRow& row : kStatusLine) {
    def.items.push_back({.key = row.key, .label = std::string(row.label), .command = row.command});
  }
  return def;
}

}  // namespace ixen
