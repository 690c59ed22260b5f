#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/two_entry_page_test.h"

namespace ixen {
namespace {

const std::string kDivided = "                 =============================    ";
const std::string kPowerPrompt = "      Input the power in watts:  ";

const TwoEntryTexts kWattageFromVIPage{
    .description = kWattageFromVI,
    .colour = kLightGreen,
    .title = "                 Finding P from V times I         ",
    .underline = kTimes,
    .firstPrompt = kVoltagePrompt,
    .secondPrompt = kCurrentPrompt,
    .label = "      The wattage is ",
    .unit = " watts.",
};
const TwoEntryTexts kVoltageFromPIPage{
    .description = kVoltageFromPI,
    .colour = kLightGreen,
    .title = "                 Finding V from P divided by I    ",
    .underline = kDivided,
    .firstPrompt = kPowerPrompt,
    .secondPrompt = kCurrentPrompt,
    .label = "      The voltage is ",
    .unit = " volts.",
};
const TwoEntryTexts kCurrentFromPVPage{
    .description = kCurrentFromPV,
    .colour = kLightGreen,
    .title = "                 Finding I from P divided by V    ",
    .underline = kDivided,
    .firstPrompt = kPowerPrompt,
    .secondPrompt = kVoltagePrompt,
    .label = "      The current is ",
    .unit = " amps.",
};

// Every calculator of the family, and each with the awkward entries of its operation.
const std::vector<TwoEntryCase> kCases = {
    {kWattageFromVIPage, "120", "2.5", "300.000000"},
    {kVoltageFromPIPage, "60", "0.5", "120.000000"},
    {kCurrentFromPVPage, "100", "8", "12.500000"},
    // Negative entries, negative zero and the dividend typed first.
    {kCurrentFromPVPage, "100", "-8", "-12.500000"},
    {kWattageFromVIPage, "-0", "5", "-0.000000"},
    {kVoltageFromPIPage, "0", "-4", "-0.000000"},
    {kCurrentFromPVPage, "8", "100", "0.080000"},
};

TEST(PowerLawTest, WritesTheWholePageWithTheResultOfTheEntriesInTheirOrder) {
  for (const TwoEntryCase& c : kCases)
    ExpectTwoEntryPage(c);
}

TEST(PowerLawTest, EveryCalculatorOfTheFamilyHasACase) {
  ExpectACaseForEach(PowerLawCalculators(), kCases);
}

}  // namespace
}  // namespace ixen
