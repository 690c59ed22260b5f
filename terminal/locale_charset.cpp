#include "terminal/locale_charset.h"

#include <cwchar>

namespace ixen {

EightBitCharset LocaleEightBitCharset() {
  EightBitCharset charset{};
  // Only where the C library says that wide characters are Unicode are they read as such.
#ifdef __STDC_ISO_10646__
  for (std::size_t i = 0; i < charset.size(); ++i) {
    const std::wint_t wide = std::btowc(static_cast<int>(kFirstEightBitCharacter + i));
    if (wide != WEOF) charset[i] = static_cast<char32_t>(wide);
  }
#endif
  return charset;
}

}  // namespace ixen
