#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_codes.h"

namespace ixen {

// The bytes a terminal sends for a key.
struct KeyString {
  std::string_view bytes;
  KeyCode key;
};

// Key strings read at run time, from the terminal's description.
using KeyStrings = std::vector<std::pair<std::string, KeyCode>>;

// The cursor, function and keypad keys of the common terminal families (xterm, VT220 and
// rxvt, the Linux console), in normal and application mode.
std::span<const KeyString> BuiltInKeyStrings();

// The PC key for a control character other than ESC (0-31 and 127).
KeyCode ControlKey(unsigned char byte);

}  // namespace ixen
