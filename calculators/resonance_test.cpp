#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/page_check_test.h"

namespace ixen {
namespace {

using Tone = MemoryMachine::Tone;

// The description of a page and the texts the page must show.
struct ResonanceTexts {
  const Calculator& description;
  std::string title;
  std::string underline;
  std::string firstPrompt;
  std::string secondPrompt;
  std::string label;
};

const ResonanceTexts kResonanceFromLCPage{
    .description = kResonanceFromLC,
    .title = "                 Finding Resonance from L & C values",
    .underline = "                 ===================================",
    .firstPrompt = "    Input the Inductor value in henries.  L =  ",
    .secondPrompt = "    Input the Capacitor value in Farads.  C =  ",
    .label = "    The resonant frequency is ",
};

std::vector<Line> ResonancePage(const ResonanceTexts& page, const std::string& first,
                                const std::string& second, const Line& result) {
  return {{},
          {{page.title, kLightRed}},
          {{page.underline, kRed}},
          {},
          {{"            Note:  Menus are disabled during data entry.", kYellow}},
          {},
          {{page.firstPrompt + first, kGrey}},
          {},
          {{page.secondPrompt + second, kGrey}},
          {},
          result,
          {{" ", kGrey}},
          {},
          {},
          {},
          {{"    Menus are now enabled.  Please continue or exit.", kYellow}}};
}

// Two entries typed, and the result the page must write for them.
struct Case {
  const ResonanceTexts& page;
  std::string first;
  std::string second;
  std::string result;
};

// Two pi as the decimal constant, signs that cancel and the entries swapped.
const std::vector<Case> kCases = {
    // An exact two pi would give 5032.92121045.
    {kResonanceFromLCPage, "0.001", "0.000001", "5032.92120915"},
    {kResonanceFromLCPage, "1", "1", "0.15915494"},
    {kResonanceFromLCPage, "0.0001", "0.0000000001", "1591549.43050850"},
    {kResonanceFromLCPage, "-0.001", "-0.000001", "5032.92120915"},
    {kResonanceFromLCPage, "0.000001", "0.001", "5032.92120915"},
};

TEST(ResonanceTest, WritesTheFrequencyWithTwoPiAsTheDecimalConstant) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.page.title + " " + c.first + " " + c.second);
    PageCheck check;
    check.Run(c.page.description, c.first + "\r" + c.second + "\r");
    const Line result = {{c.page.label + Field(c.result), kGrey}};
    // The closing line's end scrolls the area by one row, in yellow.
    check.ExpectPage(ResonancePage(c.page, c.first, c.second, result), kYellow, 3);
    EXPECT_EQ(check.TheConsole().Attribute(), kGrey);
    EXPECT_EQ(PageColour, kLightRed);
    EXPECT_EQ(check.Machine().Tones(), (std::vector<Tone>{{0, 799}, {50, 0}}));
  }
}

TEST(ResonanceTest, EveryCalculatorOfTheFamilyHasACase) {
  ExpectACaseForEach(ResonanceCalculators(), kCases);
}

}  // namespace
}  // namespace ixen
