#include "vt/terminal_glyphs.h"

#include <gtest/gtest.h>

namespace ixen {
namespace {

// Pairs in which the letter is also the byte to send, so a row's expected byte is the letter
// itself: 0xDA is ┌, drawn by l, sent as "l". There is no pair for 0, which is why 0xDB falls back
// to "#".
constexpr std::string_view kXtermLetters = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

TEST(GlyphSet, Utf8SendsEveryCharacterAsItsUnicodeGlyph) {
  // Letters are given here too, to show that UTF-8 takes precedence over them.
  const GlyphSet glyphs(true, kXtermLetters);
  const struct {
    std::uint8_t ch;
    std::string_view bytes;
  } kCases[] = {{'A', "A"},  {0x00, " "}, {0x1B, "←"}, {0x7F, "⌂"},
                {0x82, "é"}, {0xB0, "░"}, {0xDA, "┌"}, {0xFF, "\u00A0"}};
  for (const auto& [ch, bytes] : kCases) {
    EXPECT_EQ(glyphs.For(ch).bytes, bytes) << int{ch};
    EXPECT_FALSE(glyphs.For(ch).lineDrawing) << int{ch};
  }
}

TEST(GlyphSet, OutsideUtf8LineDrawingWhereOfferedElseAsciiStandIns) {
  const struct {
    std::string_view letters;  // the terminal's acsc
    std::uint8_t ch;
    std::string_view bytes;
    bool lineDrawing;
  } kCases[] = {
      {kXtermLetters, 'A', "A", false},
      {kXtermLetters, ' ', " ", false},
      {kXtermLetters, 0x00, " ", false},
      {kXtermLetters, 0xDA, "l", true},
      {kXtermLetters, 0xC4, "q", true},
      {kXtermLetters, 0xBF, "k", true},
      {kXtermLetters, 0xB3, "x", true},
      {kXtermLetters, 0xC0, "m", true},
      {kXtermLetters, 0xD9, "j", true},
      {kXtermLetters, 0xB0, "a", true},
      {"hh", 0xB0, "h", true},        // no checker board: the board of squares
      {"a\xDB", 0xB0, "\xDB", true},  // what the terminal sends for the letter
      {"a\x0E", 0xB0, "#", false},    // never a control byte
      {"a\x9B", 0xB0, "#", false},    // nor a C1 control
      {"", 0xDA, "+", false},
      {"", 0xC4, "-", false},
      {"", 0xB3, "|", false},
      {kXtermLetters, 0xCD, "-", false},  // double lines have no letters
      {kXtermLetters, 0xBA, "|", false},
      {kXtermLetters, 0xC9, "+", false},
      {kXtermLetters, 0xDB, "#", false},
      {kXtermLetters, 0x82, "?", false},
      {kXtermLetters, 0x1B, "?", false},
      {kXtermLetters, 0x7F, "?", false},
  };
  for (const auto& [letters, ch, bytes, lineDrawing] : kCases) {
    // Built anew for each row, because the constructor works out the glyphs from that row's
    // letters.
    const GlyphSet glyphs(false, letters);
    EXPECT_EQ(glyphs.For(ch).bytes, bytes) << int{ch} << " with " << letters;
    EXPECT_EQ(glyphs.For(ch).lineDrawing, lineDrawing) << int{ch} << " with " << letters;
  }
}

}  // namespace
}  // namespace ixen
