#pragma once

#include "platform/terminal/terminal_writer.h"

namespace ixen {

// The writer's capabilities from the terminal description that setupterm loaded.
TerminalCapabilities TerminfoCapabilities(ColourDepth depth, bool utf8);

}  // namespace ixen
