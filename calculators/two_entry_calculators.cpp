/*
 * Runs six calculators that each ask for two values, apply one operation and write one result
 * line. A Calculation holds the inputs and the result rule, and a TwoEntryPage adds the colour,
 * title and underline shown around it. The public Solve functions pass their page to
 * RunTwoEntryPage, which writes everything in a fixed order to the console returned by TheConsole.
 * A new calculator therefore needs only data and a function to start it.
 */
#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "console/console.h"
#include "screen/cues.h"
#include "screen/page_frame.h"
#include "values/checked_math.h"

// Ohm's law and the power law: two entries, one operation, one result line.
namespace ixen {
namespace {

// Refers to its calculation without owning it, so the calculation must outlive the page. The ones
// used here are namespace-scope constants.
struct TwoEntryPage {
  int colour;
  std::string_view title;
  std::string_view underline;
  const Calculation& calculation;
};

constexpr std::string_view kNote = "             Note:  Menus are disabled during data entry.";
constexpr Closing kClosing{.emptyLines = 0,
                           .colour = kBrown,
                           .text = "      Menus now enabled.",
                           .finalColour = kLightGrey};

constexpr std::string_view kTimesUnderline = "                 ========================         ";
// Differs from the power-law underline only in its trailing blanks, nine against four, matching
// the blanks that end the titles of each group.
constexpr std::string_view kOhmsDividedUnderline =
    "                 =============================         ";
constexpr std::string_view kPowerDividedUnderline =
    "                 =============================    ";

constexpr Input kCurrent{"      Input the current in amps:  ", Quantity::Current};
constexpr Input kVoltage{"      Input the voltage in volts:  ", Quantity::Voltage};
constexpr Input kResistance{"      Input the resistance in ohms:  ", Quantity::Resistance};
constexpr Input kPower{"      Input the power in watts:  ", Quantity::Power};

// Each of these two labels serves two calculations, one from Ohm's law and one from the power law,
// so an edit changes both pages.
constexpr std::string_view kVoltageLabel = "      The voltage is ";
constexpr std::string_view kCurrentLabel = "      The current is ";

// The unnamed parameter is needed to fit ResultRule's formula type. Rules that build on an earlier
// result read it there, but with a single rule there is none to use.
Checked Product(std::span<const Extended> entries, const Checked&) {
  return Multiply(entries[0], entries[1]);
}
// The first entry is the dividend: 10 then 4 gives 2.5, and 4 then 10 gives 0.4. The order of the
// inputs in a calculation is therefore part of its formula.
Checked Quotient(std::span<const Extended> entries, const Checked&) {
  return Divide(entries[0], entries[1]);
}

// Two entries, one operation on them, one result line with six decimals.
constexpr Calculation TwoEntryCalculation(Input first, Input second,
                                          decltype(ResultRule::formula) formula,
                                          std::string_view label, std::string_view unit) {
  // The counts must agree with the number of inputs and rules filled in beside them. The unit
  // follows the digits directly, which is why the unit texts passed in begin with a blank.
  return {.inputs = {first, second},
          .inputCount = 2,
          .rules = {ResultRule{label, formula, 6, unit}},
          .ruleCount = 1};
}

}  // namespace

constexpr Calculation kVoltageFromIR =
    TwoEntryCalculation(kCurrent, kResistance, Product, kVoltageLabel, " volts.");
constexpr Calculation kCurrentFromVR =
    TwoEntryCalculation(kVoltage, kResistance, Quotient, kCurrentLabel, " amps.");
// Voltage is asked for first because it is divided by the current: 12 volts and 0.5 amps give 24
// ohms.
constexpr Calculation kResistanceFromVI =
    TwoEntryCalculation(kVoltage, kCurrent, Quotient, "      The resistance is ", " ohms.");
constexpr Calculation kWattageFromVI =
    TwoEntryCalculation(kVoltage, kCurrent, Product, "      The wattage is ", " watts.");
// Power comes first as the dividend, so 60 watts and 0.5 amps give 120 volts.
constexpr Calculation kVoltageFromPI =
    TwoEntryCalculation(kPower, kCurrent, Quotient, kVoltageLabel, " volts.");
constexpr Calculation kCurrentFromPV =
    TwoEntryCalculation(kPower, kVoltage, Quotient, kCurrentLabel, " amps.");

namespace {

constexpr TwoEntryPage kVoltageFromIRPage{
    .colour = kLightGreen,
    .title = "                 Finding V from I times R         ",
    .underline = kTimesUnderline,
    .calculation = kVoltageFromIR,
};
constexpr TwoEntryPage kCurrentFromVRPage{
    .colour = kLightCyan,
    .title = "                 Finding I from V divided by R         ",
    .underline = kOhmsDividedUnderline,
    .calculation = kCurrentFromVR,
};
constexpr TwoEntryPage kResistanceFromVIPage{
    .colour = kLightMagenta,
    .title = "                 Finding R from V divided by I         ",
    .underline = kOhmsDividedUnderline,
    .calculation = kResistanceFromVI,
};
constexpr TwoEntryPage kWattageFromVIPage{
    .colour = kLightGreen,
    .title = "                 Finding P from V times I         ",
    .underline = kTimesUnderline,
    .calculation = kWattageFromVI,
};
constexpr TwoEntryPage kVoltageFromPIPage{
    .colour = kLightGreen,
    .title = "                 Finding V from P divided by I    ",
    .underline = kPowerDividedUnderline,
    .calculation = kVoltageFromPI,
};
constexpr TwoEntryPage kCurrentFromPVPage{
    .colour = kLightGreen,
    .title = "                 Finding I from P divided by V    ",
    .underline = kPowerDividedUnderline,
    .calculation = kCurrentFromPV,
};

// Carries a page from opening to closing line. The page is opened before anything is written, so
// that the title starts on the fresh page in its own colour.
void RunTwoEntryPage(const TwoEntryPage& page) {
  Console& console = TheConsole();
  OpenPage(page.colour);
  console.WriteLine(page.title);
  console.WriteLine(page.underline);
  WriteEntryNote(kNote);
  // The inner call finishes first: both entries are read and the result is computed before the
  // result line is written.
  WriteResults(PromptAndCompute(page.calculation));
  console.WriteLine();
  // The cue sounds once the result is on screen and before the closing line tells the user that
  // the menus work again.
  OneToneCue();
  WriteClosing(kClosing);
}

}  // namespace

void SolveVoltageFromIR() {
  RunTwoEntryPage(kVoltageFromIRPage);
}
void SolveCurrentFromVR() {
  RunTwoEntryPage(kCurrentFromVRPage);
}
void SolveResistanceFromVI() {
  RunTwoEntryPage(kResistanceFromVIPage);
}
void SolveWattageFromVI() {
  RunTwoEntryPage(kWattageFromVIPage);
}
void SolveVoltageFromPI() {
  RunTwoEntryPage(kVoltageFromPIPage);
}
void SolveCurrentFromPV() {
  RunTwoEntryPage(kCurrentFromPVPage);
}

}  // namespace ixen
