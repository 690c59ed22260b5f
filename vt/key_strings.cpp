#include "vt/key_strings.h"

#include <array>

namespace ixen {
namespace {

// The keypad's keys in application mode, which another program may have left it in, type
// what they are labelled with: their codes are those of the main keyboard's keys for the
// same characters.
constexpr KeyCode kKeypadZero = 0x0B30;

constexpr auto kBuiltInKeys = std::to_array<KeyString>({
    // xterm and its followers
    {"\033OP", kKeyF1},
    {"\033OQ", kKeyF2},
    {"\033OR", kKeyF3},
    {"\033OS", kKeyF4},
    {"\033[15~", kKeyF5},
    {"\033[17~", kKeyF6},
    {"\033[18~", kKeyF7},
    {"\033[19~", kKeyF8},
    {"\033[20~", kKeyF9},
    {"\033[21~", kKeyF10},
    // VT220 and rxvt
    {"\033[11~", kKeyF1},
    {"\033[12~", kKeyF2},
    {"\033[13~", kKeyF3},
    {"\033[14~", kKeyF4},
    // Linux console
    {"\033[[A", kKeyF1},
    {"\033[[B", kKeyF2},
    {"\033[[C", kKeyF3},
    {"\033[[D", kKeyF4},
    {"\033[[E", kKeyF5},
    // Cursor keys in normal and in application mode
    {"\033[A", kKeyUp},
    {"\033[B", kKeyDown},
    {"\033[C", kKeyRight},
    {"\033[D", kKeyLeft},
    {"\033OA", kKeyUp},
    {"\033OB", kKeyDown},
    {"\033OC", kKeyRight},
    {"\033OD", kKeyLeft},
    {"\033[H", kKeyHome},
    {"\033OH", kKeyHome},
    {"\033[1~", kKeyHome},
    {"\033[7~", kKeyHome},
    {"\033[F", kKeyEnd},
    {"\033OF", kKeyEnd},
    {"\033[4~", kKeyEnd},
    {"\033[8~", kKeyEnd},
    // The keypad in application mode (DEC, xterm, rxvt)
    {"\033Op", kKeypadZero},
    {"\033Oq", 0x0231},
    {"\033Or", 0x0332},
    {"\033Os", 0x0433},
    {"\033Ot", 0x0534},
    {"\033Ou", 0x0635},
    {"\033Ov", 0x0736},
    {"\033Ow", 0x0837},
    {"\033Ox", 0x0938},
    {"\033Oy", 0x0A39},
    {"\033On", 0x342E},  // .
    {"\033Om", 0x0C2D},  // -
    {"\033Ok", 0x0D2B},  // +
    {"\033Oj", 0x092A},  // *
    {"\033Oo", 0x352F},  // /
    {"\033Ol", 0x332C},  // ,
    {"\033OM", kKeyEnter},
});

}  // namespace

std::span<const KeyString> BuiltInKeyStrings() {
  return kBuiltInKeys;
}

KeyCode ControlKey(unsigned char byte) {
  switch (byte) {
    case '\r':
    case '\n':
      return kKeyEnter;
    case '\b':
    case 0x7F:
      return kKeyBackspace;
    case '\t':
      return kKeyTab;
    case 0x00:
      return 0x0300;  // Ctrl+@
    case 0x1C:
      return 0x2B1C;  // Ctrl+Backslash
    case 0x1D:
      return 0x1B1D;  // Ctrl+]
    case 0x1E:
      return 0x071E;  // Ctrl+^
    case 0x1F:
      return 0x0C1F;  // Ctrl+_
    default:
      return CtrlKey(static_cast<char>('a' + byte - 1));
  }
}

}  // namespace ixen
