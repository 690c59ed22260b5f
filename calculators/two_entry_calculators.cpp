#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "calculators/checked_math.h"
#include "calculators/entry.h"
#include "console/console.h"
#include "screen/cues.h"
#include "screen/page_frame.h"

// Ohm's law and the power law: two entries, one operation, one result line.
namespace ixen {
namespace {

struct TwoEntryPage {
  int colour;
  std::string_view title;
  std::string_view underline;
  std::string_view firstPrompt;
  std::string_view secondPrompt;
  Checked (*operation)(const Checked& first, const Checked& second);
  std::string_view label;
  std::string_view unit;
};

constexpr std::string_view kNote = "             Note:  Menus are disabled during data entry.";
constexpr Closing kClosing{.emptyLines = 0,
                           .colour = kBrown,
                           .text = "      Menus now enabled.",
                           .finalColour = kLightGrey};

constexpr std::string_view kTimesUnderline = "                 ========================         ";
constexpr std::string_view kOhmsDividedUnderline =
    "                 =============================         ";
constexpr std::string_view kPowerDividedUnderline =
    "                 =============================    ";

constexpr std::string_view kCurrentPrompt = "      Input the current in amps:  ";
constexpr std::string_view kVoltagePrompt = "      Input the voltage in volts:  ";
constexpr std::string_view kResistancePrompt = "      Input the resistance in ohms:  ";
constexpr std::string_view kPowerPrompt = "      Input the power in watts:  ";

constexpr std::string_view kVoltageLabel = "      The voltage is ";
constexpr std::string_view kCurrentLabel = "      The current is ";

constexpr TwoEntryPage kVoltageFromIR{
    .colour = kLightGreen,
    .title = "                 Finding V from I times R         ",
    .underline = kTimesUnderline,
    .firstPrompt = kCurrentPrompt,
    .secondPrompt = kResistancePrompt,
    .operation = Multiply,
    .label = kVoltageLabel,
    .unit = " volts.",
};
constexpr TwoEntryPage kCurrentFromVR{
    .colour = kLightCyan,
    .title = "                 Finding I from V divided by R         ",
    .underline = kOhmsDividedUnderline,
    .firstPrompt = kVoltagePrompt,
    .secondPrompt = kResistancePrompt,
    .operation = Divide,
    .label = kCurrentLabel,
    .unit = " amps.",
};
constexpr TwoEntryPage kResistanceFromVI{
    .colour = kLightMagenta,
    .title = "                 Finding R from V divided by I         ",
    .underline = kOhmsDividedUnderline,
    .firstPrompt = kVoltagePrompt,
    .secondPrompt = kCurrentPrompt,
    .operation = Divide,
    .label = "      The resistance is ",
    .unit = " ohms.",
};
constexpr TwoEntryPage kWattageFromVI{
    .colour = kLightGreen,
    .title = "                 Finding P from V times I         ",
    .underline = kTimesUnderline,
    .firstPrompt = kVoltagePrompt,
    .secondPrompt = kCurrentPrompt,
    .operation = Multiply,
    .label = "      The wattage is ",
    .unit = " watts.",
};
constexpr TwoEntryPage kVoltageFromPI{
    .colour = kLightGreen,
    .title = "                 Finding V from P divided by I    ",
    .underline = kPowerDividedUnderline,
    .firstPrompt = kPowerPrompt,
    .secondPrompt = kCurrentPrompt,
    .operation = Divide,
    .label = kVoltageLabel,
    .unit = " volts.",
};
constexpr TwoEntryPage kCurrentFromPV{
    .colour = kLightGreen,
    .title = "                 Finding I from P divided by V    ",
    .underline = kPowerDividedUnderline,
    .firstPrompt = kPowerPrompt,
    .secondPrompt = kVoltagePrompt,
    .operation = Divide,
    .label = kCurrentLabel,
    .unit = " amps.",
};

void RunTwoEntryPage(const TwoEntryPage& page) {
  Console& console = TheConsole();
  OpenPage(page.colour);
  console.WriteLine(page.title);
  console.WriteLine(page.underline);
  WriteEntryNote(kNote);
  const Extended first = PromptForValue(page.firstPrompt);
  const Extended second = PromptForValue(page.secondPrompt);
  WriteResultLine(page.label, page.operation(first, second), 6, page.unit);
  console.WriteLine();
  OneToneCue();
  WriteClosing(kClosing);
}

}  // namespace

void SolveVoltageFromIR() {
  RunTwoEntryPage(kVoltageFromIR);
}
void SolveCurrentFromVR() {
  RunTwoEntryPage(kCurrentFromVR);
}
void SolveResistanceFromVI() {
  RunTwoEntryPage(kResistanceFromVI);
}
void SolveWattageFromVI() {
  RunTwoEntryPage(kWattageFromVI);
}
void SolveVoltageFromPI() {
  RunTwoEntryPage(kVoltageFromPI);
}
void SolveCurrentFromPV() {
  RunTwoEntryPage(kCurrentFromPV);
}

}  // namespace ixen
