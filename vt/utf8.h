#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ixen {

// One UTF-8 character read from the front of some bytes.
struct Utf8Read {
  enum class Status : std::uint8_t { Complete, Incomplete, Invalid };
  Status status = Status::Invalid;
  char32_t code = 0;
  // Bytes the character takes (Complete), or 1 for an invalid first byte.
  std::size_t length = 1;
};

// Reads the first character; overlong forms, surrogates and values past U+10FFFF are
// invalid. Incomplete means the bytes so far could still become a valid character.
Utf8Read ReadUtf8(std::string_view bytes);

// Appends a character as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace ixen
