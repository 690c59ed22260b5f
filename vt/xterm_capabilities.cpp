/*
 * Fills a fixed table of xterm control strings and flags, looking nothing up at run time. Strings
 * with % codes are terminfo parameter programs, which need expanding with their arguments before
 * they are sent.
 */
#include "vt/xterm_capabilities.h"

namespace ixen {

TerminalCapabilities XtermCapabilities() {
  // %i adds one to the parameters, so row 0, column 0 becomes 1;1. The colour strings branch on
  // the number: foreground 3 gives 33, 12 gives 94 (12 - 8 = 4 after the 9) and 20 gives 38;5;20.
  return {
      .cursorAddress = "\033[%i%p1%d;%p2%dH",
      .columnAddress = "\033[%i%p1%dG",
      .rowAddress = "\033[%i%p1%dd",
      .cursorRight = "\033[%p1%dC",
      .clearScreen = "\033[H\033[2J",
      .eraseChars = "\033[%p1%dX",
      .eraseLine = "\033[K",
      .setForeground = "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",
      .setBackground = "\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m",
      .resetAttributes = "\033(B\033[m",
      .bold = "\033[1m",
      .reverse = "\033[7m",
      .enterScreen = "\033[?1049h\033[22;0;0t",
      .leaveScreen = "\033[?1049l\033[23;0;0t",
      .hideCursor = "\033[?25l",
      .showCursor = "\033[?12l\033[?25h",
      .enableLineDrawing = "",
      .enterLineDrawing = "\033(0",
      .leaveLineDrawing = "\033(B",
      .lineDrawingChars = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~",
      .marginsOff = "\033[?7l",
      .marginsOn = "\033[?7h",
      .pasteOn = "\033[?2004h",
      .pasteOff = "\033[?2004l",
      .autoMargins = true,
      .deferredWrap = true,
      .backColourErase = true,
      .xtermModes = true,
      .depth = ColourDepth::Sixteen,
      .utf8 = true,
  };
}

}  // namespace ixen
