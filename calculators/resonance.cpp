#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "console/console.h"
#include "screen/cues.h"
#include "screen/page_frame.h"
#include "values/checked_math.h"
#include "values/constants.h"

// The resonant frequency of an inductance and a capacitance: 1 / (2 pi sqrt(L C)).
namespace ixen {
namespace {

struct ResonancePage {
  int colour;
  int underlineColour;
  std::string_view title;
  std::string_view underline;
  const Calculation& calculation;
  // Written on its own line after the results.
  std::string_view afterResults;
  Closing closing;
};

// L times C, its root, that root times two pi, then one divided by the last: each step rounded
// once, in this order.
Checked ResonantFrequency(std::span<const Extended> entries, const Checked&) {
  const Checked product = Multiply(entries[0], entries[1]);
  const Checked root = SquareRoot(product);
  const Checked period = Multiply(root, kTwoPi);
  return Divide(Extended{1}, period);
}

}  // namespace

constexpr Calculation kResonanceFromLC{
    .inputs = {Input{"    Input the Inductor value in henries.  L =  ", Quantity::Inductance},
               Input{"    Input the Capacitor value in Farads.  C =  ", Quantity::Capacitance}},
    .inputCount = 2,
    .rules = {ResultRule{"    The resonant frequency is ", ResonantFrequency, 8, {}}},
    .ruleCount = 1,
};

namespace {

constexpr ResonancePage kResonanceFromLCPage{
    .colour = kLightRed,
    .underlineColour = kRed,
    .title = "                 Finding Resonance from L & C values",
    .underline = "                 ===================================",
    .calculation = kResonanceFromLC,
    .afterResults = " ",
    .closing = kLongClosing,
};

void RunResonancePage(const ResonancePage& page) {
  Console& console = TheConsole();
  OpenPage(page.colour);
  console.WriteLine(page.title);
  console.SetForeground(page.underlineColour);
  console.WriteLine(page.underline);
  console.WriteLine();
  WriteEntryNote(kEntryNote);
  WriteResults(PromptAndCompute(page.calculation));
  console.WriteLine(page.afterResults);
  OneToneCue();
  WriteClosing(page.closing);
}

}  // namespace

void SolveResonance() {
  RunResonancePage(kResonanceFromLCPage);
}

}  // namespace ixen
