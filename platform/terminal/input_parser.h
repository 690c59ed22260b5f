#pragma once

#include <chrono>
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

// How long the rest of an escape sequence may take before a lone ESC counts as the Esc key.
inline constexpr std::chrono::milliseconds kDefaultEscapeWait{40};
// A paste, or a string sequence, that sees no input for this long (or for the escape wait,
// when that is longer) has ended: what a terminal sends in one go arrives in one burst.
inline constexpr std::chrono::milliseconds kBurstQuiet{300};
// A string sequence longer than this is cut off, and what follows is decoded again.
inline constexpr std::size_t kMostStringBytes = 4096;

// The escape wait that the ESCDELAY environment variable asks for (milliseconds, as the
// curses libraries read it; nullptr when it is unset); the default when it is no number.
std::chrono::milliseconds EscapeWaitFor(const char* escDelay);

// Decodes the bytes a terminal sends into PC key codes and mouse events: UTF-8 text, control
// characters, escape sequences of the common terminal families, SGR mouse reports and
// bracketed paste. Sequences it does not know are swallowed whole; so are string sequences
// (DCS, SOS, OSC, PM and APC, up to BEL or ST), such as a terminal's answers to queries.
// What is still unfinished when the input goes quiet is decided by how long it stayed quiet.
class InputParser {
 public:
  using KeyStrings = std::vector<std::pair<std::string, KeyCode>>;
  // How typed text arrives: UTF-8, or ASCII only, where every byte above 7Fh is dropped
  // (and the 8-bit controls that start and end string sequences act as such).
  enum class Text : std::uint8_t { Utf8, Ascii };

  // The terminal's own key strings are known besides the built-in ones and win over them.
  explicit InputParser(const KeyStrings& terminalKeys = {}, Text text = Text::Utf8,
                       std::chrono::milliseconds escapeWait = kDefaultEscapeWait);

  void Feed(std::string_view bytes);
  // No input has come for `idle` since the last Feed: an unfinished escape sequence is
  // decoded as what has come (a lone ESC is the Esc key) once the escape wait has passed; an
  // open paste ends, and an unfinished string sequence is dropped, after the burst's quiet.
  void Quiet(std::chrono::milliseconds idle);
  // The input has gone quiet for good: everything unfinished ends as above. For the tests and
  // fuzzers, whose input ends; the terminal machine calls Quiet().
  void Timeout();
  // The quiet time after which Quiet() would decide something; none while nothing waits.
  std::optional<std::chrono::milliseconds> Deadline() const;
  // For the tests and fuzzers, which feed input with no clock: whether an unfinished sequence
  // waits for a quiet time, and so whether Timeout() would decide something.
  bool Waiting() const { return Deadline().has_value(); }
  std::optional<InputEvent> Next();

 private:
  void Decode(bool final);
  // Each decodes the item at the front of the bytes and returns how many bytes it took,
  // or 0 when it needs more bytes (never 0 when final).
  std::size_t DecodeOne(std::string_view bytes, bool final);
  std::size_t DecodeEscape(std::string_view bytes, bool final);
  std::size_t DecodeCsi(std::string_view bytes, bool final);
  std::size_t DecodePasted(std::string_view bytes, bool final);
  std::size_t DecodeString(std::string_view bytes, bool final);
  std::size_t DecodeText(std::string_view bytes, bool final);
  // A known key string at the front: its length, 0 to wait for more, nullopt for none.
  std::optional<std::size_t> MatchKey(std::string_view bytes, bool final);
  // Whether the bytes end the string sequence here: 1 or 2 bytes of BEL or ST, 0 for none,
  // nullopt to wait for the next byte.
  std::optional<std::size_t> StringEnd(std::string_view bytes) const;
  std::chrono::milliseconds BurstQuiet() const;
  void StartString();

  void EmitKey(KeyCode key);
  void EmitMouse(std::optional<MouseEvent> mouse);

  KeyStrings keys_;
  Text text_;
  std::chrono::milliseconds escapeWait_;
  std::string buffer_;
  std::deque<InputEvent> events_;
  bool pasting_ = false;
  bool afterCr_ = false;
  // Inside a string sequence, with this many of its bytes swallowed.
  bool inString_ = false;
  std::size_t stringBytes_ = 0;
};

}  // namespace ixen
