#pragma once

#include <cstdint>
#include <optional>

namespace ixen {

// The Unicode character that shows a CP437 byte on a terminal; every byte has a visible
// glyph (the control range shows its PC symbols), and 0 shows as a space.
char32_t Cp437ToUnicode(std::uint8_t ch);

// The CP437 byte for a Unicode character, if CP437 has that character.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t code);

}  // namespace ixen
