#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "calculators/checked_math.h"
#include "calculators/constants.h"
#include "calculators/entry.h"
#include "console/console.h"
#include "screen/cues.h"
#include "screen/page_frame.h"

// The resonant frequency of an inductance and a capacitance: 1 / (2 pi sqrt(L C)).
namespace ixen {
namespace {

constexpr std::uint8_t kTitleColour = kLightRed;
constexpr std::uint8_t kUnderlineColour = kRed;
constexpr int kFrequencyDecimals = 8;

// L times C, its root, that root times two pi, then one divided by the last: each step rounded
// once, in this order.
Checked ResonantFrequency(Extended inductance, Extended capacitance) {
  const Checked product = Multiply(inductance, capacitance);
  const Checked root = SquareRoot(product);
  const Checked period = Multiply(root, kTwoPi);
  return Divide(Extended{1}, period);
}

}  // namespace

void SolveResonance() {
  Console& console = TheConsole();
  OpenPage(kTitleColour);
  console.WriteLine("                 Finding Resonance from L & C values");
  console.SetForeground(kUnderlineColour);
  console.WriteLine("                 ===================================");
  console.WriteLine();
  WriteEntryNote(kEntryNote);
  const Extended inductance = PromptForValue("    Input the Inductor value in henries.  L =  ");
  const Extended capacitance = PromptForValue("    Input the Capacitor value in Farads.  C =  ");
  WriteResultLine("    The resonant frequency is ", ResonantFrequency(inductance, capacitance),
                  kFrequencyDecimals);
  console.WriteLine(" ");
  OneToneCue();
  WriteClosing(kLongClosing);
}

}  // namespace ixen
