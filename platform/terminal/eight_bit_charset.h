#pragma once

#include <array>

namespace ixen {

// The characters of an 8-bit charset's bytes A0h to FFh, as Unicode; 0 for a byte that stands
// for none. Below A0h every such charset read here is ASCII and the 8-bit controls.
using EightBitCharset = std::array<char32_t, 96>;
inline constexpr unsigned char kFirstEightBitCharacter = 0xA0;

// The charset of the locale's LC_CTYPE as the C library decodes each byte on its own: all 0
// where no byte from A0h up is a character by itself (the C locale, UTF-8).
EightBitCharset LocaleEightBitCharset();

}  // namespace ixen
