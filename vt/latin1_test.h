#pragma once

#include <cstddef>

#include "vt/eight_bit_charset.h"

namespace ixen {

// ISO-8859-1, the 8-bit charset in which every byte from A0h up is the character of that code.
inline EightBitCharset Latin1() {
  EightBitCharset charset{};
  for (std::size_t i = 0; i < charset.size(); ++i)
    charset[i] = static_cast<char32_t>(kFirstEightBitCharacter + i);
  return charset;
}

}  // namespace ixen
