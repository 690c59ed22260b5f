/*
 * Types entries into whole calculator pages and checks what a page shows when a result cannot be
 * computed. Each case gives a calculator, the keys typed, the rows expected and the tones
 * expected; a fresh PageCheck runs the page before rows and tones are compared. The expected texts
 * are spelled out here, so a changed wording in a calculator fails the test. Numbers are expected
 * in the fixed form, so the engineering setting must be off.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/page_check_test.h"

namespace ixen {
namespace {

using Tone = MemoryMachine::Tone;

const std::string kInfinite = "infinite (division by zero)";
const std::string kUndefined = "undefined (zero divided by zero)";
const std::string kNotReal = "not real (L times C is negative)";
const std::string kOutOfRange = "out of range";

const std::string kVoltage = "      The voltage is ";
const std::string kCurrent = "      The current is ";
const std::string kPeak = "    The peak value of the sinewave is ";
const std::string kPeakToPeak = "    The peak to peak voltage is ";
const std::string kFrequency = "    The resonant frequency is ";

// A result line whose result could not be computed.
Line Faulty(const std::string& label, const std::string& fault) {
  // Two runs of colour with nothing after the fault: neither number nor unit.
  return {{label, kGrey}, {fault, kLightRed}};
}

const Line kShortClosing = {{"      Menus now enabled.", kBrown}};
const Line kLongClosing = {{"    Menus are now enabled.  Please continue or exit.", kYellow}};

const std::vector<Tone> kOneTone = {{0, 799}, {50, 0}};
const std::vector<Tone> kTwoTones = {{0, 799}, {50, 0}, {100, 999}, {150, 0}};

// The result line says what went wrong; the rest of the page runs as usual.
TEST(FaultsTest, AResultThatCannotBeComputedIsNamedInLightRed) {
  struct Case {
    const Calculator* calculator;
    std::string typed;
    std::vector<std::pair<int, Line>> rows;
    // A reference, so a case must name a vector that outlives the table, as the two constants
    // above do.
    const std::vector<Tone>& tones;
  };
  // For quotients 5 / 0 is infinite, 0 / 0 is undefined, and -0 counts as zero. Overflow is judged
  // for each result: 8e4931 RMS gives a peak of 8e4931 x 1.414 = 1.1312e4932, which still fits,
  // but twice that does not. For resonance the product L x C decides: 1e-3000 times 1e-3000
  // underflows to zero and so is infinite, 0 times -5 is infinite too, and -1e3000 times 1e3000 is
  // out of range although its sign is negative.
  const std::vector<Case> cases = {
      {&kCurrentFromVR,
       "5\r0\r",
       {{10, Faulty(kCurrent, kInfinite)}, {12, kShortClosing}},
       kOneTone},
      {&kCurrentFromVR, "-5\r-0\r", {{10, Faulty(kCurrent, kInfinite)}}, kOneTone},
      {&kCurrentFromVR, "0\r0\r", {{10, Faulty(kCurrent, kUndefined)}}, kOneTone},
      {&kResistanceFromVI,
       "5\r0\r",
       {{10, Faulty("      The resistance is ", kInfinite)}},
       kOneTone},
      {&kResistanceFromVI,
       "-0\r0\r",
       {{10, Faulty("      The resistance is ", kUndefined)}},
       kOneTone},
      {&kVoltageFromPI, "100\r0\r", {{10, Faulty(kVoltage, kInfinite)}}, kOneTone},
      {&kCurrentFromPV, "0\r0\r", {{10, Faulty(kCurrent, kUndefined)}}, kOneTone},
      {&kVoltageFromIR,
       "1e4000\r1e4000\r",
       {{10, Faulty(kVoltage, kOutOfRange)}, {12, kShortClosing}},
       kOneTone},
      {&kWattageFromVI,
       "-1e4000\r1e4000\r",
       {{10, Faulty("      The wattage is ", kOutOfRange)}},
       kOneTone},
      {&kCurrentFromVR, "1e4000\r1e-4000\r", {{10, Faulty(kCurrent, kOutOfRange)}}, kOneTone},
      // 232: a peak out of range leaves the peak to peak out of range too.
      {&kFromRms,
       "1e4932\r",
       {{11, Faulty(kPeak, kOutOfRange)},
        {12, Faulty(kPeakToPeak, kOutOfRange)},
        {14, {{"    Menus are now enabled.", kLightBlue}}}},
       kTwoTones},
      {&kFromRms,
       "8e4931\r",
       {{11, {{kPeak + " 1.13120000000000000E+4932", kGrey}}},
        {12, Faulty(kPeakToPeak, kOutOfRange)}},
       kTwoTones},
      // 233 scrolls by one row: its results end up on rows 10 and 11.
      {&kFromPeak,
       "1e4932\r",
       {{10, Faulty("    The peak to peak value of the sinewave is ", kOutOfRange)},
        {11, {{"    The RMS value of the sinewave is  7.07106781186547524E+4931", kGrey}}},
        {15, kLongClosing}},
       kTwoTones},
      // The resonance page scrolls too: the frequency ends up on row 10.
      {&kResonanceFromLC,
       "0\r5\r",
       {{10, Faulty(kFrequency, kInfinite)}, {15, kLongClosing}},
       kOneTone},
      {&kResonanceFromLC, "5\r0\r", {{10, Faulty(kFrequency, kInfinite)}}, kOneTone},
      {&kResonanceFromLC, "0\r-5\r", {{10, Faulty(kFrequency, kInfinite)}}, kOneTone},
      {&kResonanceFromLC, "1e-3000\r1e-3000\r", {{10, Faulty(kFrequency, kInfinite)}}, kOneTone},
      {&kResonanceFromLC, "-1\r1\r", {{10, Faulty(kFrequency, kNotReal)}}, kOneTone},
      {&kResonanceFromLC, "1\r-0.001\r", {{10, Faulty(kFrequency, kNotReal)}}, kOneTone},
      {&kResonanceFromLC, "1e3000\r1e3000\r", {{10, Faulty(kFrequency, kOutOfRange)}}, kOneTone},
      {&kResonanceFromLC, "-1e3000\r1e3000\r", {{10, Faulty(kFrequency, kOutOfRange)}}, kOneTone},
  };
  for (const Case& c : cases) {
    // Names a failing case by its typed keys, since all cases share one loop.
    SCOPED_TRACE(c.typed);
    PageCheck check;
    check.Run(*c.calculator, c.typed);
    for (const auto& [row, line] : c.rows) {
      check.ExpectRow(row, line);
    }
    // The cue runs after the results, so a full set of tones shows that the fault did not cut the
    // page short.
    EXPECT_EQ(check.Machine().Tones(), c.tones);
  }
}

}  // namespace
}  // namespace ixen
