#include "command_line/visible_text.h"

#include <algorithm>
#include <array>

namespace ixen {
namespace {

// A character of valid UTF-8 at the front of a text, or length 0.
struct Character {
  std::size_t length = 0;
  char32_t code = 0;
};

Character CharacterAtFront(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  Character character;
  if (lead >= 0xC2 && lead <= 0xDF) {
    character = {2, lead & 0x1Fu};
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    character = {3, lead & 0x0Fu};
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    character = {4, lead & 0x07u};
  }
  if (character.length == 0 || text.size() < character.length) return {};
  for (std::size_t i = 1; i < character.length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    character.code = (character.code << 6) | (byte(i) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool fits = character.code >= smallest[character.length] && character.code <= 0x10FFFF;
  const bool surrogate = character.code >= 0xD800 && character.code <= 0xDFFF;
  return fits && !surrogate ? character : Character{};
}

// The controls (C0, DEL, C1), which a terminal may act on.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Characters that show as nothing or as a plain space, in order: the format characters
// (zero-width space, joiners, direction marks and overrides, the byte-order mark, tags), the
// other spaces, the line and paragraph separators, the fillers and the variation selectors.
constexpr std::array<CodeRange, 31> kInvisible = {{
    {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},
    {0x2066, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
}};

bool IsInvisible(char32_t code) {
  return std::any_of(kInvisible.begin(), kInvisible.end(),
                     [code](CodeRange range) { return code >= range.first && code <= range.last; });
}

void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

// "\u200B", or "\U000E0001" beyond the first 65536.
void AppendCodePoint(std::string& out, char32_t code) {
  const int digits = code > 0xFFFF ? 8 : 4;
  out += digits == 8 ? "\\U" : "\\u";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += "0123456789ABCDEF"[(code >> shift) & 0xF];
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const Character character = CharacterAtFront(text);
    const std::size_t length = std::max<std::size_t>(character.length, 1);
    if (character.length == 0 || IsControl(character.code)) {
      for (const char byte : text.substr(0, length))
        AppendOctal(out, static_cast<unsigned char>(byte));
    } else if (IsInvisible(character.code)) {
      AppendCodePoint(out, character.code);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string Quoted(std::string_view text) {
  return "'" + Escaped(text) + "'";
}

}  // namespace ixen
