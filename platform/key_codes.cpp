/*
 * Builds and takes apart PC key codes from one table of scan codes and a few fixed code ranges.
 * KeyForChar, CtrlKey and AltKey all look up the scan code and differ in the low byte they add,
 * while AltKeyLetter inverts AltKey by trying each candidate. Function and cursor keys have no
 * character to look up, so ModifiedKey handles them by offset and by table.
 */
#include "platform/key_codes.h"

#include <array>
#include <cctype>
#include <string_view>

namespace ixen {
namespace {

// Scan codes of the US layout, indexed by ASCII 32 to 126.
constexpr std::array<std::uint8_t, 95> kScanCodes = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

std::uint8_t ScanCode(char ch) {
  // Plain char may be signed, so it is made unsigned before the range test and the index. Anything
  // outside 32 to 126 gives 0.
  const auto c = static_cast<unsigned char>(ch);
  return c >= 32 && c <= 126 ? kScanCodes[c - 32] : 0;
}

struct NamedKey {
  KeyCode key;
  std::string_view name;
};

constexpr auto kKeyNames = std::to_array<NamedKey>({
    {.key = kKeyF1, .name = "F1"},
    {.key = kKeyF2, .name = "F2"},
    {.key = kKeyF3, .name = "F3"},
    {.key = kKeyF4, .name = "F4"},
    {.key = kKeyF5, .name = "F5"},
    {.key = kKeyF6, .name = "F6"},
    {.key = kKeyF7, .name = "F7"},
    {.key = kKeyF8, .name = "F8"},
    {.key = kKeyF9, .name = "F9"},
    {.key = kKeyF10, .name = "F10"},
    {.key = kKeyEsc, .name = "ESC"},
});

// Alt with a key of the top row has a code of its own: Alt+1 = 7800h ... Alt+0 = 8100h,
// Alt+- = 8200h, Alt+= = 8300h.
constexpr std::uint8_t kScanCodeOne = 0x02;
constexpr std::uint8_t kScanCodeEquals = 0x0D;
constexpr std::uint8_t kAltOne = 0x78;
constexpr std::string_view kAltDigits = "1234567890";

// The first function key's code with Shift, Ctrl and Alt; F2 to F10 follow each.
constexpr KeyCode kShiftF1 = 0x5400;
constexpr KeyCode kCtrlF1 = 0x5E00;
constexpr KeyCode kAltF1 = 0x6800;

struct CursorKey {
  KeyCode key;
  KeyCode ctrl;
  KeyCode alt;
};

constexpr auto kCursorKeys = std::to_array<CursorKey>({
    {.key = kKeyUp, .ctrl = 0x8D00, .alt = 0x9800},
    {.key = kKeyDown, .ctrl = 0x9100, .alt = 0xA000},
    {.key = kKeyLeft, .ctrl = 0x7300, .alt = 0x9B00},
    {.key = kKeyRight, .ctrl = 0x7400, .alt = 0x9D00},
    {.key = kKeyHome, .ctrl = 0x7700, .alt = 0x9700},
    {.key = kKeyEnd, .ctrl = 0x7500, .alt = 0x9F00},
});

}  // namespace

KeyCode ModifiedKey(KeyCode key, Modifiers held) {
  if (key >= kKeyF1 && key <= kKeyF10) {
    // The order of these tests is the precedence: Alt, then Ctrl, then Shift.
    const KeyCode first = held.alt ? kAltF1 : held.ctrl ? kCtrlF1 : held.shift ? kShiftF1 : kKeyF1;
    // The codes in each range lie 100h apart in the same order, so the offset from F1 carries
    // over: Ctrl+F3 = 5E00h + (3D00h - 3B00h) = 6000h.
    return static_cast<KeyCode>(first + (key - kKeyF1));
  }
  for (const CursorKey& row : kCursorKeys) {
    if (row.key == key) return held.alt ? row.alt : held.ctrl ? row.ctrl : row.key;
  }
  return 0;
}

std::string_view KeyName(KeyCode key) {
  for (const NamedKey& row : kKeyNames) {
    if (row.key == key) return row.name;
  }
  return {};
}

KeyCode KeyForChar(std::uint8_t ch) {
  // The character stays in the low byte even when the scan code is 0; 'a' gives 1E61h.
  return static_cast<KeyCode>(ScanCode(static_cast<char>(ch)) << 8 | ch);
}

KeyCode CtrlKey(char letter) {
  // The control code counts from 'a', so capitals are lowered first: 'C' gives 3 and, with its
  // scan code, 2E03h. A character that is not a letter would give a meaningless low byte.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return static_cast<KeyCode>(ScanCode(lower) << 8 | (lower - 'a' + 1));
}

KeyCode AltKey(char key) {
  const std::uint8_t scanCode = ScanCode(key);
  // Scan codes 02h to 0Dh are the top row and move up to 78h to 83h. Other keys keep their scan
  // code, and an unknown character's 0 stays 0.
  if (scanCode >= kScanCodeOne && scanCode <= kScanCodeEquals) {
    return static_cast<KeyCode>((kAltOne + scanCode - kScanCodeOne) << 8);
  }
  return static_cast<KeyCode>(scanCode << 8);
}

char AltKeyLetter(KeyCode key) {
  if (KeyChar(key) != 0) return 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    if (AltKey(c) == key) return c;
  }
  // Top-row digits are answered as well as letters: 7800h gives '1'.
  for (const char c : kAltDigits) {
    if (AltKey(c) == key) return c;
  }
  return 0;
}

}  // namespace ixen
