#pragma once

#include <span>
#include <string_view>

#include "platform/colours.h"
#include "values/calculation.h"

namespace ixen {

// The end of a calculator page, after its cue: empty lines, then the closing line in its
// colour, then the colour the page leaves behind.
struct Closing {
  int emptyLines;
  int colour;
  std::string_view text;
  int finalColour;
};

// One calculator, described once: its page from top to bottom and what it computes. The page:
// the title in the page's colour, the underline in its own, some empty lines and the yellow
// note; the prompts and their entries; the lines before the results, the result lines and the
// lines after them; the cue, then the closing.
struct Calculator {
  int colour;
  std::string_view title;
  int underlineColour;
  std::string_view underline;
  int emptyLinesAfterUnderline;
  std::string_view note;
  Calculation calculation;
  std::span<const std::string_view> beforeResults;
  std::span<const std::string_view> afterResults;
  void (*cue)();
  Closing closing;
};

// The note and the closing of the sine-wave and resonance pages.
inline constexpr std::string_view kEntryNote =
    "            Note:  Menus are disabled during data entry.";
inline constexpr Closing kLongClosing{
    .emptyLines = 3,
    .colour = kYellow,
    .text = "    Menus are now enabled.  Please continue or exit.",
    .finalColour = kLightGrey,
};

// Runs the calculator's page: asks for each entry in turn, then writes the results. A result
// that could not be computed shows its fault in light red instead of field and unit.
void RunCalculator(const Calculator& calculator);

// Whether the pages write their results in engineering form from now on (ixen -e), or in the
// fixed field.
void SetEngineeringResults(bool engineering);

}  // namespace ixen
