/*
 * Gives test failures readable names for keys and attributes. Both are plain integers in the
 * program, so small wrapper types carry them into comparisons, and GoogleTest finds the PrintTo
 * overloads through the wrappers' namespace. Key names are found by trying the known names first,
 * then building candidate codes and comparing them, with hex as the last resort.
 */
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <utility>

#include "platform/colours.h"
#include "platform/key_codes.h"

// Attributes and keys as test messages name them: "fg=red bg=lightgrey", "F10", "Alt+O".
namespace ixen {

struct Attr {
  std::uint8_t value;
  friend bool operator==(Attr, Attr) = default;
};

inline void PrintTo(Attr attr, std::ostream* out) {
  *out << AttributeName(attr.value);
}

// KeyCode is an alias of std::uint16_t, so a PrintTo for it would catch other 16-bit numbers too;
// a type of its own avoids that.
struct Key {
  KeyCode code;
  friend bool operator==(Key, Key) = default;
};

// "F10", "ESC", "Enter", "Up", "Alt+O", "Ctrl+A", "a", "Space"; any other code in hex,
// "key 2B1C".
inline std::string KeyText(KeyCode key) {
  constexpr std::pair<KeyCode, const char*> kOthers[] = {
      {kKeyEnter, "Enter"}, {kKeyBackspace, "Backspace"}, {kKeyTab, "Tab"},
      {kKeyUp, "Up"},       {kKeyDown, "Down"},           {kKeyLeft, "Left"},
      {kKeyRight, "Right"}, {kKeyHome, "Home"},           {kKeyEnd, "End"}};
  if (!KeyName(key).empty()) return std::string(KeyName(key));
  for (const auto& [code, name] : kOthers) {
    if (code == key) return name;
  }
  if (AltKeyLetter(key) != 0) {
    // Digits pass through toupper unchanged, so 7800h reads "Alt+1".
    return "Alt+" + std::string(1, static_cast<char>(std::toupper(AltKeyLetter(key))));
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (CtrlKey(letter) == key) return "Ctrl+" + std::string(1, static_cast<char>(letter - 32));
  }
  const std::uint8_t ch = KeyChar(key);
  if (key == KeyForChar(' ')) return "Space";
  // The whole code must match, not just the character: a code with a printable low byte but
  // another scan code falls through to hex.
  if (ch > ' ' && ch < 0x7F && key == KeyForChar(ch)) return std::string(1, static_cast<char>(ch));
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "key ";
  // Takes four bits at a time from the top: 2B1Ch gives 2, B, 1, C, and leading zeros are kept.
  for (int shift = 12; shift >= 0; shift -= 4)
    text.push_back(kHex[key >> shift & 0xF]);
  return text;
}

inline void PrintTo(Key key, std::ostream* out) {
  *out << KeyText(key.code);
}

}  // namespace ixen
