#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ixen {

// How one CP437 character goes out: its bytes, and whether they are meant for the terminal's
// line-drawing set (sent between smacs and rmacs).
struct Glyph {
  std::string bytes;
  bool lineDrawing = false;
};

// The glyphs of all 256 CP437 characters for one terminal. With UTF-8 every character goes
// out as its Unicode glyph. Otherwise printable ASCII goes out as itself, box drawing and
// shades use the line-drawing letters the terminal's acsc offers (pairs of letter and the
// byte to send), and the rest an ASCII stand-in, '?' where nothing fits.
class GlyphSet {
 public:
  GlyphSet(bool utf8, std::string_view lineDrawingChars);

  const Glyph& For(std::uint8_t ch) const { return glyphs_[ch]; }

 private:
  std::array<Glyph, 256> glyphs_;
};

}  // namespace ixen
