/*
 * Describes the power-law pages as compile-time data and gives each a function that runs it. Page
 * expands the colour, title, underline, two inputs and result rule into a Calculator, and
 * RunCalculator does the prompting, arithmetic and writing. Prompts, labels and operations come
 * from two_entry.
 */
#include "calculators/calculators.h"
#include "calculators/two_entry_page.h"

// The power law: P = V x I, solved for each of its three quantities.
namespace ixen {
namespace {

using namespace two_entry;

constexpr std::string_view kDividedUnderline = "                 =============================    ";
constexpr Input kPower{"      Input the power in watts:  ", Quantity::Power};

}  // namespace

constexpr Calculator kWattageFromVI = Page({
    .colour = kLightGreen,
    .title = "                 Finding P from V times I         ",
    .underline = kTimesUnderline,
    .first = kVoltage,
    .second = kCurrent,
    .result = Result("      The wattage is ", "P = V x I", Product, Quantity::Power),
});
// The first input is the dividend, so the order of .first and .second decides the result: 60 watts
// and 0.5 amps give 120 volts.
constexpr Calculator kVoltageFromPI = Page({
    .colour = kLightGreen,
    .title = "                 Finding V from P divided by I    ",
    .underline = kDividedUnderline,
    .first = kPower,
    .second = kCurrent,
    .result = Result(kVoltageLabel, "V = P / I", Quotient, Quantity::Voltage),
});
constexpr Calculator kCurrentFromPV = Page({
    .colour = kLightGreen,
    .title = "                 Finding I from P divided by V    ",
    .underline = kDividedUnderline,
    .first = kPower,
    .second = kVoltage,
    .result = Result(kCurrentLabel, "I = P / V", Quotient, Quantity::Current),
});

void SolveWattageFromVI() {
  RunCalculator(kWattageFromVI);
}
void SolveVoltageFromPI() {
  RunCalculator(kVoltageFromPI);
}
void SolveCurrentFromPV() {
  RunCalculator(kCurrentFromPV);
}

}  // namespace ixen
