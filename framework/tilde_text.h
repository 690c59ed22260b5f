#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_buffer.h"

namespace ixen {

// Menu and status texts mark their hot letter or key label between two tildes: "~O~hms Law".

// The text as shown, without tildes.
std::string VisibleText(std::string_view text);
// The hot letter in lower case, or 0 when the text has none.
char HotLetter(std::string_view text);
// Draws the visible text from (x, y); the marked part takes hotAttr. Returns the next column.
int DrawTildeText(ScreenBuffer& screen, int x, int y, std::string_view text, std::uint8_t attr,
                  std::uint8_t hotAttr);

}  // namespace ixen
