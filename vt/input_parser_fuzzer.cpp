// libFuzzer target: any bytes, in any pieces, decode to the same valid events, read as UTF-8,
// as ISO-8859-1 text, or as UTF-8 where they are UTF-8 and 8-bit text elsewhere.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vt/input_parser_test.h"
#include "vt/latin1_test.h"

namespace {

bool Same(const ixen::InputEvent& a, const ixen::InputEvent& b) {
  return a.kind == b.kind &&
         (a.kind == ixen::InputEvent::Kind::Key
              ? a.key == b.key && a.metaKey == b.metaKey && a.afterEsc == b.afterEsc
              : a.mouse == b.mouse);
}

bool Valid(const ixen::InputEvent& event) {
  if (event.kind == ixen::InputEvent::Kind::Key) return event.key != 0 || event.metaKey != 0;
  return event.mouse.x >= 0 && event.mouse.y >= 0;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckPieces(std::string_view bytes, const ixen::InputParser::Text& text) {
  ixen::InputParser whole({}, text);
  whole.Feed(bytes);
  Timeout(whole);

  // The same bytes in pieces of 1 to 7, the length taken from the piece's first byte.
  ixen::InputParser pieces({}, text);
  // And with the input going quiet after every piece, which may decode differently.
  ixen::InputParser quiet({}, text);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::string_view piece = bytes.substr(at, static_cast<unsigned char>(bytes[at]) % 7 + 1);
    pieces.Feed(piece);
    quiet.Feed(piece);
    Timeout(quiet);
    Check(!Waiting(quiet));
    at += piece.size();
  }
  Timeout(pieces);
  Check(!Waiting(whole) && !Waiting(pieces));

  for (;;) {
    const auto a = whole.Next();
    const auto b = pieces.Next();
    Check(a.has_value() == b.has_value());
    if (!a) break;
    Check(Same(*a, *b) && Valid(*a));
  }
  while (const auto event = quiet.Next())
    Check(Valid(*event));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckPieces(bytes, ixen::InputParser::Text::Utf8());
  CheckPieces(bytes, ixen::InputParser::Text::EightBit(ixen::Latin1()));
  CheckPieces(bytes, ixen::InputParser::Text::Utf8ElseEightBit());
  return 0;
}
