#pragma once

#include <cctype>
#include <ostream>
#include <string>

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

struct Key {
  KeyCode code;
  friend bool operator==(Key, Key) = default;
};

inline void PrintTo(Key key, std::ostream* out) {
  if (!KeyName(key.code).empty()) {
    *out << KeyName(key.code);
  } else if (AltKeyLetter(key.code) != 0) {
    *out << "Alt+" << static_cast<char>(std::toupper(AltKeyLetter(key.code)));
  } else if (key.code == kKeyEnter) {
    *out << "Enter";
  } else if (KeyChar(key.code) >= 0x20 && KeyChar(key.code) < 0x7F) {
    *out << '\'' << static_cast<char>(KeyChar(key.code)) << '\'';
  } else {
    constexpr char kHex[] = "0123456789ABCDEF";
    *out << "key ";
    for (int shift = 12; shift >= 0; shift -= 4)
      *out << kHex[key.code >> shift & 0xF];
  }
}

}  // namespace ixen
