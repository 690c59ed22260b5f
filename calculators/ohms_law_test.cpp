#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/two_entry_page_test.h"
#include "values/extended.h"

namespace ixen {
namespace {

const std::string kDivided = "                 =============================         ";
const std::string kResistancePrompt = "      Input the resistance in ohms:  ";

const TwoEntryTexts kVoltageFromIRPage{
    .description = kVoltageFromIR,
    .colour = kLightGreen,
    .title = "                 Finding V from I times R         ",
    .underline = kTimes,
    .firstPrompt = kCurrentPrompt,
    .secondPrompt = kResistancePrompt,
    .label = "      The voltage is ",
    .unit = " volts.",
};
const TwoEntryTexts kCurrentFromVRPage{
    .description = kCurrentFromVR,
    .colour = kLightCyan,
    .title = "                 Finding I from V divided by R         ",
    .underline = kDivided,
    .firstPrompt = kVoltagePrompt,
    .secondPrompt = kResistancePrompt,
    .label = "      The current is ",
    .unit = " amps.",
};
const TwoEntryTexts kResistanceFromVIPage{
    .description = kResistanceFromVI,
    .colour = kLightMagenta,
    .title = "                 Finding R from V divided by I         ",
    .underline = kDivided,
    .firstPrompt = kVoltagePrompt,
    .secondPrompt = kCurrentPrompt,
    .label = "      The resistance is ",
    .unit = " ohms.",
};

// Every calculator of the family, and each with the awkward entries of its operation.
const std::vector<TwoEntryCase> kCases = {
    {kVoltageFromIRPage, "2", "3", "6.000000"},
    {kCurrentFromVRPage, "10", "4", "2.500000"},
    {kResistanceFromVIPage, "12", "0.5", "24.000000"},
    // Negative entries, negative zero and the dividend typed first.
    {kCurrentFromVRPage, "10", "-4", "-2.500000"},
    {kVoltageFromIRPage, "0", "5", "0.000000"},
    {kVoltageFromIRPage, "0", "-5", "-0.000000"},
    {kCurrentFromVRPage, "4", "10", "0.400000"},
    {kResistanceFromVIPage, "1", "3", "0.333333"},
    // A product too small for the type is written as zero.
    {kVoltageFromIRPage, "1e-4000", "-1e-4000", "-0.000000"},
};

TEST(OhmsLawTest, WritesTheWholePageWithTheResultOfTheEntriesInTheirOrder) {
  for (const TwoEntryCase& c : kCases)
    ExpectTwoEntryPage(c);
}

TEST(OhmsLawTest, EveryCalculatorOfTheFamilyHasACase) {
  ExpectACaseForEach(OhmsLawCalculators(), kCases);
}

// The rounding of the arithmetic decides the last digit: 0.1 times 0.000005 comes out just
// above 0.0000005 when every step rounds to nearest, and just below it when every step,
// reading and formatting included, truncates.
TEST(OhmsLawTest, TheLastDigitFollowsTheRoundingOfTheArithmetic) {
  struct Case {
    Rounding rounding;
    std::string result;
  };
  for (const Case& c :
       {Case{Rounding::NearestEven, "0.000001"}, Case{Rounding::TowardZero, "0.000000"}}) {
    SCOPED_TRACE(c.result);
    PageCheck check;
    SetRounding(c.rounding);
    check.Run(kVoltageFromIR, "0.1\r0.000005\r");
    SetRounding(Rounding::NearestEven);
    const Line result = {
        {kVoltageFromIRPage.label + Field(c.result) + kVoltageFromIRPage.unit, kGrey}};
    check.ExpectPage(TwoEntryPage(kVoltageFromIRPage, "0.1", "0.000005", result), kGrey, 0);
  }
}

// An echo that wraps and empty lines before an entry move the later rows down; the closing
// line then lands on the last row and scrolls the area.
TEST(OhmsLawTest, LongAndEmptyEntryLinesMoveTheLaterRowsDown) {
  PageCheck check;
  const std::string longEntry = "2" + std::string(40, ' ') + "amps";
  check.Run(kVoltageFromIR, longEntry + "\r\r\r\r3\r");
  const Line result = {{"      The voltage is " + Field("6.000000") + " volts.", kGrey}};
  std::vector<Line> lines = TwoEntryPage(kVoltageFromIRPage, longEntry.substr(0, 37), "", result);
  lines.insert(lines.begin() + 6, {{longEntry.substr(37), kGrey}});
  lines.insert(lines.begin() + 9, {{}, {}, {{"3", kGrey}}});
  check.ExpectPage(lines, 6, 0);
}

}  // namespace
}  // namespace ixen
