#include "calculators/calculator_page.h"
#include "calculators/calculators.h"
#include "screen/cues.h"
#include "values/checked_math.h"
#include "values/constants.h"

// The resonant frequency of an inductance and a capacitance: 1 / (2 pi sqrt(L C)).
namespace ixen {
namespace {

// L times C, its root, that root times two pi, then one divided by the last: each step rounded
// once, in this order.
Checked ResonantFrequency(std::span<const Extended> entries, const Checked&) {
  const Checked product = Multiply(entries[0], entries[1]);
  const Checked root = SquareRoot(product);
  const Checked period = Multiply(root, kTwoPi);
  return Divide(Extended{1}, period);
}

constexpr std::string_view kSpaceLine[] = {" "};

}  // namespace

constexpr Calculator kResonanceFromLC{
    .colour = kLightRed,
    .title = "                 Finding Resonance from L & C values",
    .underlineColour = kRed,
    .underline = "                 ===================================",
    .emptyLinesAfterUnderline = 1,
    .note = kEntryNote,
    .calculation =
        {
            .inputs = {Input{"    Input the Inductor value in henries.  L =  ",
                             Quantity::Inductance},
                       Input{"    Input the Capacitor value in Farads.  C =  ",
                             Quantity::Capacitance}},
            .inputCount = 2,
            .rules = {ResultRule{"    The resonant frequency is ",
                                 "f = 1 / (sqrt(L x C) x 6.2831853088)", ResonantFrequency, 8,
                                 Quantity::Frequency, false}},
            .ruleCount = 1,
        },
    .beforeResults = {},
    .afterResults = kSpaceLine,
    .cue = OneToneCue,
    .closing = kLongClosing,
};

void SolveResonance() {
  RunCalculator(kResonanceFromLC);
}

}  // namespace ixen
