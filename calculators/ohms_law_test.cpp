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

const TwoEntryTexts kVoltageFromIR{SolveVoltageFromIR,
                                   kLightGreen,
                                   "                 Finding V from I times R         ",
                                   kTimes,
                                   kCurrentPrompt,
                                   kResistancePrompt,
                                   "      The voltage is ",
                                   " volts."};
const TwoEntryTexts kCurrentFromVR{SolveCurrentFromVR,
                                   kLightCyan,
                                   "                 Finding I from V divided by R         ",
                                   kDivided,
                                   kVoltagePrompt,
                                   kResistancePrompt,
                                   "      The current is ",
                                   " amps."};
const TwoEntryTexts kResistanceFromVI{SolveResistanceFromVI,
                                      kLightMagenta,
                                      "                 Finding R from V divided by I         ",
                                      kDivided,
                                      kVoltagePrompt,
                                      kCurrentPrompt,
                                      "      The resistance is ",
                                      " ohms."};

TEST(OhmsLawTest, WritesTheWholePageWithTheResultOfTheEntriesInTheirOrder) {
  const std::vector<TwoEntryCase> cases = {
      {kVoltageFromIR, "2", "3", "6.000000"},
      {kCurrentFromVR, "10", "4", "2.500000"},
      {kResistanceFromVI, "12", "0.5", "24.000000"},
      // Negative entries, negative zero and the dividend typed first.
      {kCurrentFromVR, "10", "-4", "-2.500000"},
      {kVoltageFromIR, "0", "5", "0.000000"},
      {kVoltageFromIR, "0", "-5", "-0.000000"},
      {kCurrentFromVR, "4", "10", "0.400000"},
      {kResistanceFromVI, "1", "3", "0.333333"},
      // A product too small for the type is written as zero.
      {kVoltageFromIR, "1e-4000", "-1e-4000", "-0.000000"},
  };
  for (const TwoEntryCase& c : cases)
    ExpectTwoEntryPage(c);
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
    check.Run(SolveVoltageFromIR, "0.1\r0.000005\r");
    SetRounding(Rounding::NearestEven);
    const Line result = {{kVoltageFromIR.label + Field(c.result) + kVoltageFromIR.unit, kGrey}};
    check.ExpectPage(TwoEntryPage(kVoltageFromIR, "0.1", "0.000005", result), kGrey, 0);
  }
}

// An echo that wraps and empty lines before an entry move the later rows down; the closing
// line then lands on the last row and scrolls the area.
TEST(OhmsLawTest, LongAndEmptyEntryLinesMoveTheLaterRowsDown) {
  PageCheck check;
  const std::string longEntry = "2" + std::string(40, ' ') + "amps";
  check.Run(SolveVoltageFromIR, longEntry + "\r\r\r\r3\r");
  const Line result = {{"      The voltage is " + Field("6.000000") + " volts.", kGrey}};
  std::vector<Line> lines = TwoEntryPage(kVoltageFromIR, longEntry.substr(0, 37), "", result);
  lines.insert(lines.begin() + 6, {{longEntry.substr(37), kGrey}});
  lines.insert(lines.begin() + 9, {{}, {}, {{"3", kGrey}}});
  check.ExpectPage(lines, 6, 0);
}

}  // namespace
}  // namespace ixen
