#pragma once

#include <string>

#include "bench/frames.h"
#include "tests/support/vt_screen.h"

namespace ixen {

// How a 16-colour terminal should show the cell: its CP437 glyph in its two colours.
VtCell ExpectedCell(Cell cell);

// Empty when the screen shows the frame (for a space only its background counts), else the
// first difference, for a message.
std::string FrameDifference(const VtScreen& screen, const Frame& frame);

}  // namespace ixen
