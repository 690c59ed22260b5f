/*
 * Keeps the program's commands and the status line's keys in two constant tables and answers
 * questions about them. The order of the command rows is the menu order, and a row holds a
 * procedure, a calculator or neither. The two tables meet in the command code, which a status item
 * names without pointing at a row. The spans, row pointers and texts handed out refer to static
 * data, so they stay valid as long as the program runs.
 */
#include "commands/commands.h"

#include <array>

#include "calculators/calculators.h"
#include "pages/pages.h"
#include "screen/page_frame.h"

namespace ixen {
namespace {

// The program's commands; kQuitCode and kMenuCode are the framework's own.
constexpr CommandCode cmProgramInfo = 201;
constexpr CommandCode cmAuthorInfo = 202;
constexpr CommandCode cmOhmsLawHelp = 211;
constexpr CommandCode cmVoltageFromIR = 212;
constexpr CommandCode cmCurrentFromVR = 213;
constexpr CommandCode cmResistanceFromVI = 214;
constexpr CommandCode cmPowerLawHelp = 221;
constexpr CommandCode cmWattageFromVI = 222;
constexpr CommandCode cmVoltageFromPI = 223;
constexpr CommandCode cmCurrentFromPV = 224;
constexpr CommandCode cmFromPeakToPeak = 231;
constexpr CommandCode cmFromRms = 232;
constexpr CommandCode cmFromPeak = 233;
constexpr CommandCode cmResonanceHelp = 241;
constexpr CommandCode cmResonanceFromLC = 242;
// The size of a code says nothing about its place in the menus: this one is 301, yet its row
// stands in the second submenu, ahead of 211.
constexpr CommandCode cmClearOutput = 301;

// Rows are grouped by title, so the entries of one submenu share one constant. The hot letters of
// the six titles differ: I, C, O, P, A, R.
constexpr std::string_view kInformation = "Menu: ~I~nformation";
constexpr std::string_view kControls = "~C~ontrols";
constexpr std::string_view kOhmsLaw = "~O~hms Law";
constexpr std::string_view kPowerLaw = "~P~ower Law";
constexpr std::string_view kAcConversions = "~A~C conversions";
constexpr std::string_view kResonance = "~R~esonance";

// Hot letters must differ within a submenu, which is why the peak entry takes K: P belongs to the
// peak-to-peak entry above it. A calculator row gives nullptr for the procedure, because the
// calculator is the next member.
constexpr auto kCommands = std::to_array<CommandRow>({
    {cmProgramInfo, kInformation, "~I~xen Info", ShowProgramInfo},
    {cmAuthorInfo, kInformation, "~A~rd Vrel", ShowAuthorInfo},
    {cmClearOutput, kControls, "~C~lear Screen", ClearOutput},
    {kQuitCode, kControls, "~Q~uit/Exit", nullptr},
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

// The status line, in order: each item shows its key's name, then its label.
constexpr auto kStatusLine = std::to_array<StatusItemRow>({
    {kKeyF1, "Exit", kQuitCode, "quit"},
    {kKeyF2, "Info", cmProgramInfo, "program information"},
    {kKeyF3, "Ard", cmAuthorInfo, "about the author"},
    {kKeyF4, "Ohms", cmOhmsLawHelp, "Ohm's law explained"},
    {kKeyF5, "Power", cmPowerLawHelp, "the power law explained"},
    {kKeyF6, "Resonance", cmResonanceHelp, "resonance explained"},
    {kKeyF10, "Menu", kMenuCode, "activate the menu bar"},
    {kKeyEsc, "Clear", cmClearOutput, "clear the output area"},
});

}  // namespace

std::span<const CommandRow> Commands() {
  return kCommands;
}

std::span<const StatusItemRow> StatusItems() {
  return kStatusLine;
}

// A key without a status item gives an empty text.
std::string_view KeyMeaning(KeyCode key) {
  for (const StatusItemRow& row : kStatusLine) {
    if (row.key == key) return row.does;
  }
  return {};
}

const CommandRow* CalculatorNamed(std::string_view name) {
  for (const CommandRow& row : kCommands) {
    // Rows without a calculator have an empty name, so without the null test an empty name would
    // find the first procedure row.
    if (row.calculator != nullptr && row.name == name) return &row;
  }
  return nullptr;
}

bool RunCommand(const CommandRow& row) {
  if (row.calculator != nullptr) {
    RunCalculator(*row.calculator);
    return true;
  }
  // Of the rows here only quit has neither, so it gives false and is left to the framework.
  if (row.action == nullptr) return false;
  row.action();
  return true;
}

}  // namespace ixen
