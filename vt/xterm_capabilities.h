#pragma once

#include "vt/terminal_writer.h"

namespace ixen {

// xterm-256color's strings and flags, built in for a terminal with no description to read:
// xterm.js in a browser. Glyphs go out as UTF-8, in 16 colours.
TerminalCapabilities XtermCapabilities();

}  // namespace ixen
