#pragma once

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

// The note and the closing of the sine-wave and resonance pages.
inline constexpr std::string_view kEntryNote =
    "            Note:  Menus are disabled during data entry.";
inline constexpr Closing kLongClosing{
    .emptyLines = 3,
    .colour = kYellow,
    .text = "    Menus are now enabled.  Please continue or exit.",
    .finalColour = kLightGrey,
};

// The yellow note that the menus are disabled, then light grey and an empty line, ready for
// the entries.
void WriteEntryNote(std::string_view note);
// Each result line in turn: the label, then the result in the 19-column field and the unit.
// A result that could not be computed shows its fault in light red instead of field and unit.
void WriteResults(const Results& results);
void WriteClosing(const Closing& closing);

// Reads the calculation's entries with their prompts, in order, and computes its results.
Results PromptAndCompute(const Calculation& calculation);

}  // namespace ixen
