#include "vt/cp437.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ixen {
namespace {

// The PC character set as published, bytes 1-31 and 127-255.
constexpr std::u32string_view kControlGlyphs = U"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kHighGlyphs =
    U"⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

TEST(Cp437, EveryByteShowsItsPublishedGlyph) {
  ASSERT_EQ(kControlGlyphs.size(), 31u);
  ASSERT_EQ(kHighGlyphs.size(), 129u);
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
  for (int ch = 1; ch < 256; ++ch) {
    const char32_t expected = ch < 0x20   ? kControlGlyphs[ch - 1]
                              : ch < 0x7F ? static_cast<char32_t>(ch)
                                          : kHighGlyphs[ch - 0x7F];
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(ch)), expected) << "byte " << ch;
  }
}

TEST(Cp437, NoByteShowsAsAControlCharacter) {
  for (int ch = 0; ch < 256; ++ch) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(ch));
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << "byte " << ch;
  }
}

TEST(Cp437, EveryGlyphReadsBackAsItsByte) {
  for (int ch = 1; ch < 256; ++ch) {
    EXPECT_EQ(Cp437FromUnicode(Cp437ToUnicode(static_cast<std::uint8_t>(ch))), ch);
  }
}

TEST(Cp437, FromUnicode) {
  const struct {
    char32_t code;
    std::optional<std::uint8_t> ch;
  } kCases[] = {
      {0x0020, 0x20},
      {0x007E, 0x7E},
      {0x00E9, 0x82},
      {0x2591, 0xB0},
      {0x250C, 0xDA},
      {0x00A0, 0xFF},
      {0x03A9, 0xEA},
      {0x00B5, 0xE6},
      {0x00DF, 0xE1},
      // Look-alikes: ohm sign, Greek mu, Greek beta, n-ary sum.
      {0x2126, 0xEA},
      {0x03BC, 0xE6},
      {0x03B2, 0xE1},
      {0x2211, 0xE4},
      // Not in the set, or control characters.
      {0x20AC, {}},
      {0x1F600, {}},
      {0x0000, {}},
      {0x001B, {}},
      {0x007F, {}},
      {0x0085, {}},
  };
  for (const auto& [code, ch] : kCases) {
    EXPECT_EQ(Cp437FromUnicode(code), ch) << "U+" << std::hex << static_cast<unsigned>(code);
  }
}

}  // namespace
}  // namespace ixen
