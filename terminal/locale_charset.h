#pragma once

#include "vt/eight_bit_charset.h"

namespace ixen {

// The charset of the locale's LC_CTYPE as the C library decodes each byte on its own: all 0
// where no byte from A0h up is a character by itself (the C locale, UTF-8).
EightBitCharset LocaleEightBitCharset();

}  // namespace ixen
