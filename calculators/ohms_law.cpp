/*
 * Describes the three Ohm's law pages as data and gives each a procedure that runs it. Page builds
 * the description from a colour, a title, an underline, two inputs and one result; the order of
 * the inputs is the order of the operands.
 */
#include "calculators/calculators.h"
#include "calculators/two_entry_page.h"

// Ohm's law: V = I x R, solved for each of its three quantities.
namespace ixen {
namespace {

using namespace two_entry;

// Shared by both division pages, whose titles are equally long.
constexpr std::string_view kDividedUnderline =
    "                 =============================         ";
constexpr Input kResistance{"      Input the resistance in ohms:  ", Quantity::Resistance};

}  // namespace

constexpr Calculator kVoltageFromIR = Page({
    .colour = kLightGreen,
    .title = "                 Finding V from I times R         ",
    .underline = kTimesUnderline,
    .first = kCurrent,
    .second = kResistance,
    .result = Result(kVoltageLabel, "V = I x R", Product, Quantity::Voltage),
});
// Voltage is asked for first because it is the dividend: 5 and then 0 means 5 / 0, which is
// infinite.
constexpr Calculator kCurrentFromVR = Page({
    .colour = kLightCyan,
    .title = "                 Finding I from V divided by R         ",
    .underline = kDividedUnderline,
    .first = kVoltage,
    .second = kResistance,
    .result = Result(kCurrentLabel, "I = V / R", Quotient, Quantity::Current),
});
constexpr Calculator kResistanceFromVI = Page({
    .colour = kLightMagenta,
    .title = "                 Finding R from V divided by I         ",
    .underline = kDividedUnderline,
    .first = kVoltage,
    .second = kCurrent,
    .result = Result("      The resistance is ", "R = V / I", Quotient, Quantity::Resistance),
});

void SolveVoltageFromIR() {
  RunCalculator(kVoltageFromIR);
}
void SolveCurrentFromVR() {
  RunCalculator(kCurrentFromVR);
}
void SolveResistanceFromVI() {
  RunCalculator(kResistanceFromVI);
}

}  // namespace ixen
