#pragma once

#include <cstdint>

#include "console/console.h"

namespace ixen {

// A text window in 1-based, inclusive screen coordinates.
struct TextWindow {
  int left;
  int top;
  int right;
  int bottom;
};

// Where every page and calculator writes: columns 5 to 75, rows 9 to 24.
inline constexpr TextWindow OutputArea{5, 9, 75, 24};
// The full-width band that holds the output area; blanked once at start-up.
inline constexpr TextWindow LowerScreen{1, 9, 80, 24};

// The colour of the page being built: each page assigns it and passes it to BeginPage.
extern std::int16_t PageColour;

// Makes `window` the console's current text window, cursor at its top-left corner.
void SetTextWindow(Console& console, const TextWindow& window);

// The frame of every page: the output area becomes the window and is cleared in the
// attribute still in effect, then the page's foreground is set and row 9 left empty.
void BeginPage(int colour);
// Every page opens with this: the colour goes into PageColour, then BeginPage with it.
void OpenPage(int colour);
// Blanks rows 9 to 24 over the full width in the attribute in effect.
void ClearLowerScreen();
// The clear command: clears the current window, whichever it is, and nothing else.
void ClearOutput();

}  // namespace ixen
