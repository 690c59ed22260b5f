#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "vt/eight_bit_charset.h"
#include "vt/key_strings.h"

namespace ixen {

// How long the rest of an escape sequence may take before a lone ESC counts as the Esc key.
inline constexpr std::chrono::milliseconds kDefaultEscapeWait{40};
// A paste that sees no input for this long (or for the escape wait, when that is longer) has
// ended: what a terminal pastes arrives in one burst.
inline constexpr std::chrono::milliseconds kPasteQuiet{300};
// An unfinished string sequence that sees no input for this long (or for the escape wait,
// when that is longer) is dropped: a terminal sends its answers in one go, and a second is
// far longer than any pause inside one, even over a slow link.
inline constexpr std::chrono::milliseconds kStringQuiet{1000};
// What a character that CP437 lacks is typed as, and broken text (bytes that are no
// character): visible, and no character of a value, so that an entry holding it is refused.
inline constexpr KeyCode kUnknownCharacter = 0x353F;  // '?'
// A control sequence longer than this is no key and no report; terminals bound them too.
// It is dropped as it comes, up to its final byte.
inline constexpr std::size_t kMostSequenceBytes = 256;

// The escape wait that the ESCDELAY environment variable asks for (milliseconds, as the
// curses libraries read it; nullptr when it is unset); the default when it is no number.
std::chrono::milliseconds EscapeWaitFor(const char* escDelay);

// Decodes the bytes a terminal sends into PC key codes and mouse events: text (UTF-8 or an
// 8-bit charset) as CP437 characters, control characters, escape sequences of the common
// terminal families (with 7-bit or 8-bit CSI; a cursor or function key with Shift, Ctrl or
// Alt by the modifier parameter it carries), SGR mouse reports and bracketed paste. ESC
// joined to a key comes as that key with InputEvent::afterEsc, so that a line input reads Esc
// and the key, and the run loop the Alt key; ESC ], ESC ^ and ESC _ with nothing after them
// for the escape wait are such keys too.
// Sequences it does not know are swallowed whole; so are string sequences (DCS, SOS, OSC, PM
// and APC, up to BEL or ST), such as a terminal's answers to queries, whatever their length.
// A letter with the eighth bit set, as some terminals send Alt+letter, comes with the Alt
// key it stands for (InputEvent::metaKey). What is still unfinished when the input goes
// quiet is decided by how long it stayed quiet.
class InputParser {
 public:
  using KeyStrings = ixen::KeyStrings;
  // How typed text arrives: UTF-8, or one byte a character in an 8-bit charset, whose bytes
  // 80h to 9Fh are the 8-bit controls, or UTF-8 where the bytes are valid UTF-8 and 8-bit text
  // elsewhere. Either way a character that CP437 lacks is typed as kUnknownCharacter.
  struct Text {
    static Text Utf8() { return {}; }
    static Text EightBit(const EightBitCharset& charset) {
      return {.utf8 = false, .charset = charset};
    }
    // The C and POSIX locales, where no byte above 7Fh is a character: a terminal that sends
    // UTF-8 all the same is read, and a terminal whose Meta sets the eighth bit too.
    static Text Utf8ElseEightBit() { return {.eightBitElse = true}; }
    bool utf8 = true;
    bool eightBitElse = false;  // bytes that are no UTF-8 are 8-bit text
    EightBitCharset charset{};  // of 8-bit text
  };

  // The terminal's own key strings are known besides the built-in ones and win over them.
  explicit InputParser(const KeyStrings& terminalKeys = {}, const Text& text = Text::Utf8(),
                       std::chrono::milliseconds escapeWait = kDefaultEscapeWait);

  void Feed(std::string_view bytes);
  // No input has come for `idle` since the last Feed: an unfinished escape sequence is
  // decoded as what has come (a lone ESC is the Esc key) once the escape wait has passed, and
  // so is a key or a mouse report that ends an open paste; an open paste ends after the
  // paste's quiet, and an unfinished string sequence is dropped after the string's.
  void Quiet(std::chrono::milliseconds idle);
  // The quiet time after which Quiet() would decide something; none while nothing waits.
  std::optional<std::chrono::milliseconds> Deadline() const;
  std::optional<InputEvent> Next();

 private:
  void Decode(bool final);
  // An 8-bit CSI at this offset of the held bytes becomes ESC [, which decodes alike.
  void WidenEightBitCsi(std::size_t at);
  // Each decodes the item at the front of the bytes and returns how many bytes it took,
  // or 0 when it needs more bytes (never 0 when final).
  std::size_t DecodeOne(std::string_view bytes, bool final);
  std::size_t DecodeEscape(std::string_view bytes, bool final);
  std::size_t DecodeJoinedKey(std::string_view bytes, bool final);
  std::size_t DecodeCsi(std::string_view bytes, bool final);
  // The key of a whole CSI sequence that carries modifiers; 0 for none.
  KeyCode KeyWithModifiers(std::string_view sequence) const;
  // The key whose string is exactly this one; 0 for none.
  KeyCode KeyOf(std::string_view sequence) const;
  std::size_t DecodePasted(std::string_view bytes, bool final);
  std::size_t DecodePastedEscape(std::string_view bytes, bool final);
  std::size_t DecodeString(std::string_view bytes, bool final);
  std::size_t DecodeText(std::string_view bytes, bool final);
  // A character of the text (0 for none), typed, with the Alt key of Meta where it is one.
  std::size_t DecodeCharacter(char32_t code, KeyCode meta, std::size_t length);
  // The Unicode character of a byte of 8-bit text (an 8-bit control as its code); 0 for none.
  char32_t EightBitCharacter(unsigned char byte) const;
  bool ReadsEightBit() const { return !text_.utf8 || text_.eightBitElse; }
  // Drops the rest of an overlong control sequence as it comes, up to its final byte; any
  // other byte ends it and is left for decoding (so it may take none).
  std::size_t SkipSequence(std::string_view bytes);
  // The length of the CSI or SS3 sequence at the front, 0 to wait for more; one that reaches
  // kMostSequenceBytes is taken that far, and its rest skipped as it comes.
  std::size_t SequenceLength(std::string_view bytes, bool final);
  // A known key string at the front: its length, 0 to wait for more, nullopt for none.
  std::optional<std::size_t> MatchKey(std::string_view bytes, bool final);
  // Whether the bytes end the string sequence here: 1 or 2 bytes of BEL or ST, 0 for none,
  // nullopt to wait for the next byte.
  std::optional<std::size_t> StringEnd(std::string_view bytes) const;
  // Whether an open paste holds an escape sequence that is no part of its end mark.
  bool HoldsKeyInPaste() const;
  std::chrono::milliseconds PasteQuiet() const;
  std::chrono::milliseconds StringQuiet() const;
  void StartString();

  void EmitKey(KeyCode key, KeyCode metaKey = 0, bool afterEsc = false);
  void EmitMouse(std::optional<MouseEvent> mouse);

  KeyStrings keys_;
  Text text_;
  std::chrono::milliseconds escapeWait_;
  std::string buffer_;
  std::deque<InputEvent> events_;
  bool pasting_ = false;
  bool afterCr_ = false;
  bool inString_ = false;
  // Inside a control sequence too long to keep, whose rest is dropped up to its final byte.
  bool skipping_ = false;
};

}  // namespace ixen
