/*
 * Runs the three power-law calculators through their public functions and compares each finished
 * page with texts spelled out here. Each TwoEntryTexts names the function to run and what its page
 * must show; a TwoEntryCase adds two typed entries and the digits expected. The texts are written
 * out again instead of taken from the calculators, so a changed label or prompt fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/two_entry_page_test.h"

namespace ixen {
namespace {

// The four trailing blanks count: PageCheck compares cell colours too, and a blank written with
// the underline differs from a cleared cell.
const std::string kDivided = "                 =============================    ";
const std::string kPowerPrompt = "      Input the power in watts:  ";

const TwoEntryTexts kWattageFromVI{SolveWattageFromVI,
                                   kLightGreen,
                                   "                 Finding P from V times I         ",
                                   kTimes,
                                   kVoltagePrompt,
                                   kCurrentPrompt,
                                   "      The wattage is ",
                                   " watts."};
const TwoEntryTexts kVoltageFromPI{SolveVoltageFromPI,
                                   kLightGreen,
                                   "                 Finding V from P divided by I    ",
                                   kDivided,
                                   kPowerPrompt,
                                   kCurrentPrompt,
                                   "      The voltage is ",
                                   " volts."};
const TwoEntryTexts kCurrentFromPV{SolveCurrentFromPV,
                                   kLightGreen,
                                   "                 Finding I from P divided by V    ",
                                   kDivided,
                                   kPowerPrompt,
                                   kVoltagePrompt,
                                   "      The current is ",
                                   " amps."};

TEST(PowerLawTest, WritesTheWholePageWithTheResultOfTheEntriesInTheirOrder) {
  // Swapping the operands would show in the quotients: 100 / 8 is 12.5 while 8 / 100 is 0.08. The
  // sign of zero must survive formatting as well, so 0 / -4 is written as -0.000000.
  const std::vector<TwoEntryCase> cases = {
      {kWattageFromVI, "120", "2.5", "300.000000"},
      {kVoltageFromPI, "60", "0.5", "120.000000"},
      {kCurrentFromPV, "100", "8", "12.500000"},
      // Negative entries, negative zero and the dividend typed first.
      {kCurrentFromPV, "100", "-8", "-12.500000"},
      {kWattageFromVI, "-0", "5", "-0.000000"},
      {kVoltageFromPI, "0", "-4", "-0.000000"},
      {kCurrentFromPV, "8", "100", "0.080000"},
  };
  for (const TwoEntryCase& c : cases)
    ExpectTwoEntryPage(c);
}

}  // namespace
}  // namespace ixen
