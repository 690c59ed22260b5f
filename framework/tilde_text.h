#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen_buffer.h"
#include "platform/tilde_marks.h"

namespace ixen {

// Draws the visible text from (x, y); the marked part takes hotAttr. Returns the next column.
int DrawTildeText(ScreenBuffer& screen, int x, int y, std::string_view text, std::uint8_t attr,
                  std::uint8_t hotAttr);

}  // namespace ixen
