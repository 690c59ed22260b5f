#pragma once

#include "screen/page_frame.h"

namespace ixen {

// The start-up title box's window; it lies inside the output area.
inline constexpr TextWindow TitleBoxWindow{15, 13, 37, 22};

// Writes the program name, version, author and date black on green at the top left of the
// title box window, leaving the console black on black in that window.
void ShowTitleBox();

}  // namespace ixen
