/*
 * Runs six two-entry calculators with typed keys on a PageCheck and compares the screen with a
 * page built here row by row. A TwoEntryTexts constant supplies the expected wording and colour of
 * one calculator, and TwoEntryPage combines it with the echoed entries and a result line. The
 * first test covers ordinary values and signs of zero, the second the rounding mode, and the third
 * entries that take more rows than usual. The expected number is written as text, so its sign and
 * all six decimals have to match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/page_check_test.h"
#include "values/extended.h"

namespace ixen {
namespace {

using Tone = MemoryMachine::Tone;

// Pairs a calculator function with the texts and colour its page must show. The prompts stand in
// the order in which the entries are typed, which for a quotient puts the dividend first.
struct TwoEntryTexts {
  void (*calculator)();
  int colour;
  std::string title;
  std::string underline;
  std::string firstPrompt;
  std::string secondPrompt;
  std::string label;
  std::string unit;
};

const std::string kTimes = "                 ========================         ";
// Has the same bar as kPowerDivided but nine trailing spaces instead of four, so the two are not
// interchangeable as exact strings.
const std::string kOhmsDivided = "                 =============================         ";
const std::string kPowerDivided = "                 =============================    ";
const std::string kCurrent = "      Input the current in amps:  ";
const std::string kVoltage = "      Input the voltage in volts:  ";
const std::string kResistance = "      Input the resistance in ohms:  ";
const std::string kPower = "      Input the power in watts:  ";

const TwoEntryTexts kVoltageFromIR{SolveVoltageFromIR,
                                   kLightGreen,
                                   "                 Finding V from I times R         ",
                                   kTimes,
                                   kCurrent,
                                   kResistance,
                                   "      The voltage is ",
                                   " volts."};
const TwoEntryTexts kCurrentFromVR{SolveCurrentFromVR,
                                   kLightCyan,
                                   "                 Finding I from V divided by R         ",
                                   kOhmsDivided,
                                   kVoltage,
                                   kResistance,
                                   "      The current is ",
                                   " amps."};
const TwoEntryTexts kResistanceFromVI{SolveResistanceFromVI,
                                      kLightMagenta,
                                      "                 Finding R from V divided by I         ",
                                      kOhmsDivided,
                                      kVoltage,
                                      kCurrent,
                                      "      The resistance is ",
                                      " ohms."};
const TwoEntryTexts kWattageFromVI{SolveWattageFromVI,
                                   kLightGreen,
                                   "                 Finding P from V times I         ",
                                   kTimes,
                                   kVoltage,
                                   kCurrent,
                                   "      The wattage is ",
                                   " watts."};
const TwoEntryTexts kVoltageFromPI{
    SolveVoltageFromPI,      kLightGreen, "                 Finding V from P divided by I    ",
    kPowerDivided,           kPower,      kCurrent,
    "      The voltage is ", " volts."};
const TwoEntryTexts kCurrentFromPV{
    SolveCurrentFromPV,      kLightGreen, "                 Finding I from P divided by V    ",
    kPowerDivided,           kPower,      kVoltage,
    "      The current is ", " amps."};

// Every row of the page, with the result line given.
std::vector<Line> TwoEntryPage(const TwoEntryTexts& page, const std::string& first,
                               const std::string& second, const Line& result) {
  // Twelve rows, counted from 0: the first prompt is row 5, the second row 7, the result row 9 and
  // the closing line row 11. LongAndEmptyEntryLinesMoveTheLaterRowsDown inserts rows by these
  // positions, so a row added here shifts its indices too.
  return {{},
          {{page.title, page.colour}},
          {{page.underline, page.colour}},
          {{"             Note:  Menus are disabled during data entry.", kYellow}},
          {},
          {{page.firstPrompt + first, kGrey}},
          {},
          {{page.secondPrompt + second, kGrey}},
          {},
          result,
          {},
          {{"      Menus now enabled.", kBrown}}};
}

TEST(TwoEntryCalculatorsTest, WriteTheWholePageWithTheResultOfTheEntriesInTheirOrder) {
  struct Case {
    // A reference is enough because the page constants have static storage and outlive the cases.
    const TwoEntryTexts& page;
    std::string first;
    std::string second;
    std::string result;
  };
  // The quotients show whether the entries are used in order: 10 then 4 gives 2.500000, while the
  // swapped division would give 0.400000. A product is the same either way, so there the order
  // shows in the prompts alone. Zero times or divided by a negative number is negative zero, and
  // its minus sign must be written.
  const std::vector<Case> cases = {
      {kVoltageFromIR, "2", "3", "6.000000"},
      {kCurrentFromVR, "10", "4", "2.500000"},
      {kResistanceFromVI, "12", "0.5", "24.000000"},
      {kWattageFromVI, "120", "2.5", "300.000000"},
      {kVoltageFromPI, "60", "0.5", "120.000000"},
      {kCurrentFromPV, "100", "8", "12.500000"},
      // Negative entries, negative zero and the dividend typed first.
      {kCurrentFromVR, "10", "-4", "-2.500000"},
      {kCurrentFromPV, "100", "-8", "-12.500000"},
      {kVoltageFromIR, "0", "5", "0.000000"},
      {kVoltageFromIR, "0", "-5", "-0.000000"},
      {kWattageFromVI, "-0", "5", "-0.000000"},
      {kVoltageFromPI, "0", "-4", "-0.000000"},
      {kCurrentFromVR, "4", "10", "0.400000"},
      {kCurrentFromPV, "8", "100", "0.080000"},
      {kResistanceFromVI, "1", "3", "0.333333"},
      // A product too small for the type is written as zero.
      {kVoltageFromIR, "1e-4000", "-1e-4000", "-0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.title + c.first + " " + c.second);
    PageCheck check;
    // Each carriage return ends one entry, so the whole input is queued before the calculator asks
    // for anything.
    check.Run(c.page.calculator, c.first + "\r" + c.second + "\r");
    const Line result = {{c.page.label + Field(c.result) + c.page.unit, kGrey}};
    check.ExpectPage(TwoEntryPage(c.page, c.first, c.second, result), kGrey, 0);
    EXPECT_EQ(check.TheConsole().Attribute(), kGrey);
    // The console is back to grey after the run, but PageColour must still hold the colour of the
    // page.
    EXPECT_EQ(PageColour, c.page.colour);
    EXPECT_EQ(check.Machine().Tones(), (std::vector<Tone>{{0, 799}, {50, 0}}));
  }
}

// The rounding of the arithmetic decides the last digit: 0.1 times 0.000005 comes out just
// above 0.0000005 when every step rounds to nearest, and just below it when every step,
// reading and formatting included, truncates.
TEST(TwoEntryCalculatorsTest, TheLastDigitFollowsTheRoundingOfTheArithmetic) {
  struct Case {
    Rounding rounding;
    std::string result;
  };
  for (const Case& c :
       {Case{Rounding::NearestEven, "0.000001"}, Case{Rounding::TowardZero, "0.000000"}}) {
    SCOPED_TRACE(c.result);
    PageCheck check;
    // Set before the run so that reading, multiplying and formatting all use the same mode.
    SetRounding(c.rounding);
    check.Run(SolveVoltageFromIR, "0.1\r0.000005\r");
    // Put back before the comparison and the next pass, since the mode would otherwise carry over
    // into code that expects rounding to nearest.
    SetRounding(Rounding::NearestEven);
    const Line result = {{kVoltageFromIR.label + Field(c.result) + kVoltageFromIR.unit, kGrey}};
    check.ExpectPage(TwoEntryPage(kVoltageFromIR, "0.1", "0.000005", result), kGrey, 0);
  }
}

// An echo that wraps and empty lines before an entry move the later rows down; the closing
// line then lands on the last row and scrolls the area.
TEST(TwoEntryCalculatorsTest, LongAndEmptyEntryLinesMoveTheLaterRowsDown) {
  PageCheck check;
  // 45 characters: the digit, 40 spaces and the unit. The prompt takes 34 columns, so 37
  // characters of the entry fit before the wrap at column 71, and four spaces and "amps" go to the
  // next row.
  const std::string longEntry = "2" + std::string(40, ' ') + "amps";
  // The first return ends the long entry. The next three are empty lines at the second prompt, and
  // the 3 is then read as the resistance, giving 2 times 3.
  check.Run(SolveVoltageFromIR, longEntry + "\r\r\r\r3\r");
  const Line result = {{"      The voltage is " + Field("6.000000") + " volts.", kGrey}};
  std::vector<Line> lines = TwoEntryPage(kVoltageFromIR, longEntry.substr(0, 37), "", result);
  // Row 6 comes right after the first prompt, where the wrapped rest of the echo belongs.
  lines.insert(lines.begin() + 6, {{longEntry.substr(37), kGrey}});
  // The insertion above moved the second prompt from row 7 to row 8, so its extra lines start at
  // row 9. The order of the two insertions matters for this index. Together they make the page 16
  // rows long.
  lines.insert(lines.begin() + 9, {{}, {}, {{"3", kGrey}}});
  check.ExpectPage(lines, 6, 0);
}

}  // namespace
}  // namespace ixen
