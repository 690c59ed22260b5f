/*
 * Runs the resonance calculator on typed entries and compares the finished screen, cell by cell,
 * with a page built from literal text. The builder repeats the entries as typed while the expected
 * frequency is given as digits, so input, arithmetic and layout are checked in one run. Final
 * colours and tones are compared as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/page_check_test.h"

namespace ixen {
namespace {

using Tone = MemoryMachine::Tone;

// The list has 16 rows, as many as the output area. Ending the closing line moves the cursor past
// the bottom, so the first, empty row scrolls off.
std::vector<Line> ResonancePage(const std::string& inductance, const std::string& capacitance,
                                const Line& frequency) {
  return {{},
          {{"                 Finding Resonance from L & C values", kLightRed}},
          {{"                 ===================================", kRed}},
          {},
          {{"            Note:  Menus are disabled during data entry.", kYellow}},
          {},
          {{"    Input the Inductor value in henries.  L =  " + inductance, kGrey}},
          {},
          {{"    Input the Capacitor value in Farads.  C =  " + capacitance, kGrey}},
          {},
          frequency,
          {{" ", kGrey}},
          {},
          {},
          {},
          {{"    Menus are now enabled.  Please continue or exit.", kYellow}}};
}

TEST(ResonanceTest, WritesTheFrequencyWithTwoPiAsTheDecimalConstant) {
  struct Case {
    std::string inductance;
    std::string capacitance;
    std::string frequency;
  };
  // For 0.001 and 0.000001 the product is 1e-9, its root about 3.1623e-5 and that times two pi
  // about 1.98692e-4, whose reciprocal is near 5032.92. Two negative entries have a positive
  // product and give the same.
  const std::vector<Case> cases = {
      // An exact two pi would give 5032.92121045.
      {"0.001", "0.000001", "5032.92120915"},         {"1", "1", "0.15915494"},
      {"0.0001", "0.0000000001", "1591549.43050850"}, {"-0.001", "-0.000001", "5032.92120915"},
      {"0.000001", "0.001", "5032.92120915"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inductance + " " + c.capacitance);
    PageCheck check;
    check.Run(SolveResonance, c.inductance + "\r" + c.capacitance + "\r");
    const Line frequency = {{"    The resonant frequency is " + Field(c.frequency), kGrey}};
    // The closing line's end scrolls the area by one row, in yellow.
    check.ExpectPage(ResonancePage(c.inductance, c.capacitance, frequency), kYellow, 3);
    EXPECT_EQ(check.TheConsole().Attribute(), kGrey);
    EXPECT_EQ(PageColour, kLightRed);
    EXPECT_EQ(check.Machine().Tones(), (std::vector<Tone>{{0, 799}, {50, 0}}));
  }
}

}  // namespace
}  // namespace ixen
