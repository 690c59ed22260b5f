#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machine.h"

namespace ixen {

// Decodes the bytes a terminal sends into PC key codes and mouse events: UTF-8 text, control
// characters, escape sequences of the common terminal families, SGR mouse reports and
// bracketed paste. Sequences it does not know are swallowed whole.
class InputParser {
 public:
  using KeyStrings = std::vector<std::pair<std::string, KeyCode>>;
  // How typed text arrives: UTF-8, or ASCII only, where every byte above 7Fh is dropped.
  enum class Text : std::uint8_t { Utf8, Ascii };

  // The terminal's own key strings are known besides the built-in ones and win over them.
  explicit InputParser(const KeyStrings& terminalKeys = {}, Text text = Text::Utf8);

  void Feed(std::string_view bytes);
  // The input went quiet while an escape sequence was unfinished: what has come is all there
  // is (a lone ESC is the Esc key).
  void Timeout();
  // Whether an unfinished escape sequence waits, so that a quiet input calls for Timeout().
  bool Waiting() const;
  std::optional<InputEvent> Next();

 private:
  void Decode(bool final);
  // Each decodes the item at the front of the bytes and returns how many bytes it took,
  // or 0 when it needs more bytes (never 0 when final).
  std::size_t DecodeOne(std::string_view bytes, bool final);
  std::size_t DecodeEscape(std::string_view bytes, bool final);
  std::size_t DecodeCsi(std::string_view bytes, bool final);
  std::size_t DecodePasted(std::string_view bytes, bool final);
  std::size_t DecodeText(std::string_view bytes, bool final);
  // A known key string at the front: its length, 0 to wait for more, nullopt for none.
  std::optional<std::size_t> MatchKey(std::string_view bytes, bool final);

  void EmitKey(KeyCode key);
  void EmitMouse(std::optional<MouseEvent> mouse);

  KeyStrings keys_;
  Text text_;
  std::string buffer_;
  std::deque<InputEvent> events_;
  bool pasting_ = false;
  bool afterCr_ = false;
};

}  // namespace ixen
