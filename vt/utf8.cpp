#include "vt/utf8.h"

namespace ixen {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length a first byte announces, or 0 for a byte that cannot start a character.
std::size_t AnnouncedLength(unsigned char byte) {
  if (byte < 0x80) return 1;
  if (byte >= 0xC2 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  return 0;
}

// The smallest value each length may carry, to reject overlong forms.
constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

Utf8Read ReadUtf8(std::string_view bytes) {
  if (bytes.empty()) return {.status = Utf8Read::Status::Incomplete};
  const auto first = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = AnnouncedLength(first);
  if (length == 0) return {};
  if (length == 1) return {.status = Utf8Read::Status::Complete, .code = first};
  char32_t code = first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {.status = Utf8Read::Status::Incomplete};
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!IsContinuation(byte)) return {};
    code = code << 6 | (byte & 0x3F);
    // Checked at the second byte already, so an impossible start never waits for more.
    const char32_t low = code << 6 * (length - 1 - i);
    const char32_t high = low | ((char32_t{1} << 6 * (length - 1 - i)) - 1);
    if (high < kMinimum[length] || low > 0x10FFFF || (low >= 0xD800 && high <= 0xDFFF)) return {};
  }
  return {.status = Utf8Read::Status::Complete, .code = code, .length = length};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace ixen
