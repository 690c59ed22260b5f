/*
 * Writes a text between quotes for a message, taking it from the front piece by piece.
 * PrintableSequence tells how many bytes form a character that may be shown, and these are copied
 * whole; when it answers 0, one byte is written in octal instead.
 */
#include "app/visible_text.h"

namespace ixen {
namespace {

// The length of the UTF-8 sequence of a character that is not a control at the front of the
// text, or 0.
std::size_t PrintableSequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  }
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Indexed by length. Two-byte codes start at 0xA0, not 0x80, which refuses the C1 controls: C2
  // 9B decodes to 0x9B and gives 0.
  const char32_t smallest[] = {0, 0, 0xA0, 0x800, 0x10000};
  const bool fits = code >= smallest[length] && code <= 0x10FFFF;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return fits && !surrogate ? length : 0;
}

void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "'";
  while (!text.empty()) {
    const std::size_t length = PrintableSequence(text);
    if (length == 0) {
      AppendOctal(out, static_cast<unsigned char>(text.front()));
      // Dropping one byte only lets a good character after a stray lead byte survive: in E2 41,
      // the A is still shown.
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out + "'";
}

}  // namespace ixen
