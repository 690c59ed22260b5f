#include "vt/terminal_glyphs.h"

#include <optional>
#include <utility>

#include "vt/cp437.h"
#include "vt/utf8.h"

namespace ixen {
namespace {

// The line-drawing letters that draw a Unicode character, best first.
std::string_view LineDrawingLetters(char32_t code) {
  constexpr std::pair<char32_t, std::string_view> kLetters[] = {
      {U'┌', "l"},  {U'┐', "k"},  {U'└', "m"}, {U'┘', "j"}, {U'─', "q"}, {U'│', "x"},
      {U'├', "t"},  {U'┤', "u"},  {U'┬', "w"}, {U'┴', "v"}, {U'┼', "n"}, {U'░', "ah"},
      {U'▒', "ah"}, {U'▓', "ah"}, {U'█', "0"}, {U'·', "~"}, {U'°', "f"}, {U'±', "g"},
      {U'≤', "y"},  {U'≥', "z"},  {U'π', "{"}, {U'£', "}"},
  };
  for (const auto& [unicode, letters] : kLetters) {
    if (unicode == code) return letters;
  }
  return {};
}

// C0, DEL and C1: bytes a terminal may act on instead of showing.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || (byte >= 0x7F && byte < 0xA0);
}

// What the terminal sends for a line-drawing letter, if its acsc has the letter as a byte
// that is no control character.
std::optional<char> Drawn(std::string_view lineDrawingChars, char letter) {
  for (std::size_t i = 0; i + 1 < lineDrawingChars.size(); i += 2) {
    if (lineDrawingChars[i] == letter && !IsControl(lineDrawingChars[i + 1])) {
      return lineDrawingChars[i + 1];
    }
  }
  return std::nullopt;
}

// An ASCII character that looks like a Unicode one, '?' where none does.
char AsciiStandIn(char32_t code) {
  if (code == U'─' || code == U'═') return '-';
  if (code == U'│' || code == U'║') return '|';
  if (code >= 0x2500 && code <= 0x257F) return '+';  // corners, tees and crossings
  if (code >= 0x2580 && code <= 0x2593) return '#';  // blocks and shades
  if (code == U'·' || code == U'∙') return '.';
  return '?';
}

Glyph AsciiGlyph(std::uint8_t ch, std::string_view lineDrawingChars) {
  if (ch >= 0x20 && ch < 0x7F) return {.bytes = std::string(1, static_cast<char>(ch))};
  const char32_t code = Cp437ToUnicode(ch);
  if (code == U' ') return {.bytes = " "};
  for (const char letter : LineDrawingLetters(code)) {
    if (const auto drawn = Drawn(lineDrawingChars, letter)) {
      return {.bytes = std::string(1, *drawn), .lineDrawing = true};
    }
  }
  return {.bytes = std::string(1, AsciiStandIn(code))};
}

}  // namespace

GlyphSet::GlyphSet(bool utf8, std::string_view lineDrawingChars) {
  for (int ch = 0; ch < 256; ++ch) {
    Glyph& glyph = glyphs_[static_cast<std::size_t>(ch)];
    if (utf8) {
      AppendUtf8(glyph.bytes, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    } else {
      glyph = AsciiGlyph(static_cast<std::uint8_t>(ch), lineDrawingChars);
    }
  }
}

}  // namespace ixen
