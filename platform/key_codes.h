#pragma once

#include <cstdint>
#include <string_view>

namespace ixen {

// PC keyboard codes: scan code in the high byte, character code in the low byte.
using KeyCode = std::uint16_t;

inline constexpr KeyCode kKeyF1 = 0x3B00;
inline constexpr KeyCode kKeyF2 = 0x3C00;
inline constexpr KeyCode kKeyF3 = 0x3D00;
inline constexpr KeyCode kKeyF4 = 0x3E00;
inline constexpr KeyCode kKeyF5 = 0x3F00;
inline constexpr KeyCode kKeyF6 = 0x4000;
inline constexpr KeyCode kKeyF7 = 0x4100;
inline constexpr KeyCode kKeyF8 = 0x4200;
inline constexpr KeyCode kKeyF9 = 0x4300;
inline constexpr KeyCode kKeyF10 = 0x4400;
inline constexpr KeyCode kKeyEsc = 0x011B;
inline constexpr KeyCode kKeyEnter = 0x1C0D;
inline constexpr KeyCode kKeyBackspace = 0x0E08;
inline constexpr KeyCode kKeyTab = 0x0F09;
inline constexpr KeyCode kKeyUp = 0x4800;
inline constexpr KeyCode kKeyDown = 0x5000;
inline constexpr KeyCode kKeyLeft = 0x4B00;
inline constexpr KeyCode kKeyRight = 0x4D00;
inline constexpr KeyCode kKeyHome = 0x4700;
inline constexpr KeyCode kKeyEnd = 0x4F00;

// The name a menu box or the status line shows for a key ("F4", "ESC"), or "" for a key
// without one.
std::string_view KeyName(KeyCode key);

// The key code a US keyboard gives for a character (CP437); characters without a key
// of their own get scan code 0.
KeyCode KeyForChar(std::uint8_t ch);
// Ctrl plus a letter ('a' to 'z', either case), e.g. Ctrl+A = 1E01h.
KeyCode CtrlKey(char letter);
// Alt plus the key that types this character on a US keyboard (either case, shifted or
// not), e.g. Alt+O = 1800h, Alt+] = 1B00h, Alt+^ = Alt+6 = 7D00h; 0 for none.
KeyCode AltKey(char key);

// The modifier keys held with a key.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};
// F1 to F10, the cursor keys, Home and End with modifiers, as the PC keyboard codes them:
// each function key has a code of its own with Shift, Ctrl and Alt (Shift+F1 = 5400h,
// Ctrl+F1 = 5E00h, Alt+F1 = 6800h), each cursor key with Ctrl and Alt (Ctrl+Up = 8D00h,
// Alt+Up = 9800h), and Shift leaves a cursor key as it is; Alt counts before Ctrl, Ctrl
// before Shift. 0 for any other key.
KeyCode ModifiedKey(KeyCode key, Modifiers held);

// The character of a key code, or 0 for keys without one (function keys, arrows, Alt+letter).
inline std::uint8_t KeyChar(KeyCode key) {
  return static_cast<std::uint8_t>(key & 0xFF);
}
// The letter of an Alt+letter key in lower case, or 0 when the key is not one.
char AltKeyLetter(KeyCode key);

}  // namespace ixen
