#pragma once

#include <string>
#include <vector>

#include "calculators/page_check_test.h"

// The page of an Ohm's law or power law calculator, as its tests expect it.
namespace ixen {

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

inline const std::string kTimes = "                 ========================         ";
inline const std::string kCurrentPrompt = "      Input the current in amps:  ";
inline const std::string kVoltagePrompt = "      Input the voltage in volts:  ";

// Every row of the page, with the result line given.
inline std::vector<Line> TwoEntryPage(const TwoEntryTexts& page, const std::string& first,
                                      const std::string& second, const Line& result) {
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

// Two entries typed, and the result the page must write for them.
struct TwoEntryCase {
  const TwoEntryTexts& page;
  std::string first;
  std::string second;
  std::string result;
};

// The whole page with the result written, in the page's colour, and one tone.
inline void ExpectTwoEntryPage(const TwoEntryCase& c) {
  SCOPED_TRACE(c.page.title + c.first + " " + c.second);
  PageCheck check;
  check.Run(c.page.calculator, c.first + "\r" + c.second + "\r");
  const Line line = {{c.page.label + Field(c.result) + c.page.unit, kGrey}};
  check.ExpectPage(TwoEntryPage(c.page, c.first, c.second, line), kGrey, 0);
  EXPECT_EQ(check.TheConsole().Attribute(), kGrey);
  EXPECT_EQ(PageColour, c.page.colour);
  EXPECT_EQ(check.Machine().Tones(), (std::vector<MemoryMachine::Tone>{{0, 799}, {50, 0}}));
}

}  // namespace ixen
