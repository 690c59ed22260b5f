#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace ixen {

// How many colours the terminal can show, as far as cells are concerned.
enum class ColourDepth : std::uint8_t { None, Eight, Sixteen };

// No colour where the user asks for none (noColour) or the terminal has fewer than 8.
ColourDepth DepthFor(int colours, bool noColour);
VideoMode ModeFor(int colours, bool noColour);

// The ANSI colour number of a PC text colour 0-15.
int AnsiColour(int pcColour);

// How one cell is drawn: ANSI colours (-1 when drawn without colour) and attributes.
struct CellStyle {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The style of a PC attribute byte (background * 16 + foreground; the blink bit is ignored).
CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth);

}  // namespace ixen
