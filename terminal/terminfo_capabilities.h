#pragma once

#include <string>
#include <string_view>

#include "vt/key_strings.h"
#include "vt/terminal_writer.h"

namespace ixen {

// Padding ("$<5>", "$<2*/>") gave slow terminals of old time to act; the bytes go without it.
std::string WithoutPadding(std::string_view text);

// A string capability of the description that setupterm loaded, without its padding; empty
// when the description lacks it or does not call it a string.
std::string TerminfoString(const char* name);

// The writer's capabilities from the terminal description that setupterm loaded.
TerminalCapabilities TerminfoCapabilities(ColourDepth depth, bool utf8);

// The key strings that the terminal description setupterm loaded gives.
KeyStrings TerminfoKeyStrings();

}  // namespace ixen
