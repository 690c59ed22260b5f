#pragma once

#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace ixen {

// Mouse reports; only the left button's presses, releases and drags count, other buttons
// and the wheel give nothing. Cells are 0-based.

// The SGR form, the whole sequence: ESC [ < button ; column ; row, then M (press or drag) or
// m (release), column and row 1-based.
std::optional<MouseEvent> SgrMouseEvent(std::string_view sequence);

// The old form: the three bytes after ESC [ M, button, column and row each offset by 32
// (column and row 1-based); a release names no button.
std::optional<MouseEvent> LegacyMouseEvent(std::string_view report);

}  // namespace ixen
