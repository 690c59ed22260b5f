/*
 * Turns a terminal's bytes into key and mouse events, however the bytes are split between reads.
 * Feed appends to buffer_ and runs Decode, which takes items off the front until one needs more
 * bytes; finished events wait in events_ for Next. An open paste (pasting_) or string sequence
 * (inString_) replaces the normal decoding until later input or enough silence ends it. The caller
 * reports silence through Quiet, which settles what is unfinished, and learns from Deadline how
 * long to wait before doing so.
 */
#include "platform/terminal/input_parser.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "platform/terminal/cp437.h"
#include "platform/terminal/key_strings.h"
#include "platform/terminal/mouse_report.h"
#include "platform/terminal/utf8.h"

namespace ixen {
namespace {

constexpr char kEsc = '\033';
constexpr char kBel = '\a';
constexpr unsigned char kC1StringEnd = 0x9C;  // ST
// The longest ESCDELAY taken, 10 s; a longer one is surely a mistake.
constexpr long kMostEscapeWaitMs = 10000;
constexpr std::string_view kPasteStart = "\033[200~";
constexpr std::string_view kPasteEnd = "\033[201~";
constexpr std::string_view kLegacyMouse = "\033[M";

// Where char is signed, a byte such as 9Ch is negative and would fail the range checks, so bytes
// are compared as unsigned.
unsigned char Byte(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

bool IsAsciiLetterOrDigit(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= '0' && byte <= '9');
}

// DCS, SOS, OSC, PM and APC as 8-bit controls; ESC and the byte 40h lower start them too.
bool StartsString(char32_t control) {
  return control == 0x90 || control == 0x98 || control == 0x9D || control == 0x9E ||
         control == 0x9F;
}

// The length of the CSI or SS3 sequence at the front (ESC, '[' or 'O', parameter and
// intermediate bytes, a final byte); a stray byte ends it early and is left for decoding.
std::size_t SequenceLength(std::string_view bytes, bool final) {
  // The caller must have at least two bytes.
  std::size_t i = 2;
  // The second '[' would otherwise pass for the final byte, and the letter after it would be typed
  // as text.
  if (bytes[1] == '[' && bytes.size() > 2 && bytes[2] == '[') i = 3;  // ESC [ [ letter
  while (i < bytes.size() && Byte(bytes, i) >= 0x30 && Byte(bytes, i) <= 0x3F)
    ++i;
  while (i < bytes.size() && Byte(bytes, i) >= 0x20 && Byte(bytes, i) <= 0x2F)
    ++i;
  if (i == bytes.size()) return final ? i : 0;
  // In ESC [ 5 01h the 01h is no final byte, so the length is 3 and the 01h is decoded next as
  // Ctrl+A.
  return Byte(bytes, i) >= 0x40 && Byte(bytes, i) <= 0x7E ? i + 1 : i;
}

}  // namespace

std::chrono::milliseconds EscapeWaitFor(const char* escDelay) {
  if (escDelay == nullptr) return kDefaultEscapeWait;
  const char* end = escDelay + std::strlen(escDelay);
  long milliseconds = 0;
  const auto [stop, error] = std::from_chars(escDelay, end, milliseconds);
  // For "12x" from_chars reads 12 and stops before the end; an empty string or a leading space is
  // an error, while "-1" is read and fails the range check.
  if (error != std::errc() || stop != end || stop == escDelay || milliseconds < 0 ||
      milliseconds > kMostEscapeWaitMs) {
    return kDefaultEscapeWait;
  }
  return std::chrono::milliseconds(milliseconds);
}

InputParser::InputParser(const KeyStrings& terminalKeys, Text text,
                         std::chrono::milliseconds escapeWait)
    : text_(text), escapeWait_(escapeWait) {
  for (const auto& [bytes, key] : terminalKeys) {
    // A lone ESC or a plain character is not taken as a key string, since it would replace the Esc
    // key or typed text.
    if (bytes.size() >= 2 && bytes[0] == kEsc) keys_.emplace_back(bytes, key);
  }
  for (const auto& [bytes, key] : BuiltInKeyStrings())
    keys_.emplace_back(bytes, key);
}

void InputParser::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  Decode(false);
}

void InputParser::Quiet(std::chrono::milliseconds idle) {
  // Inside a paste or string a held ESC may begin the end mark, so the escape wait does not settle
  // it.
  if (!pasting_ && !inString_ && idle >= escapeWait_) Decode(true);
  if ((pasting_ || inString_) && idle >= BurstQuiet()) {
    // What is held can only be an unfinished part of the paste's end or of the string.
    buffer_.clear();
    pasting_ = false;
    inString_ = false;
  }
}

void InputParser::Timeout() {
  Quiet(std::chrono::milliseconds::max());
}

std::optional<std::chrono::milliseconds> InputParser::Deadline() const {
  if (pasting_ || inString_) return BurstQuiet();
  // Only an ESC can be a key press by itself. A half-received UTF-8 character also stays in
  // buffer_, but simply waits for its other bytes.
  if (!buffer_.empty() && buffer_[0] == kEsc) return escapeWait_;
  return std::nullopt;
}

std::chrono::milliseconds InputParser::BurstQuiet() const {
  return std::max(kBurstQuiet, escapeWait_);
}

std::optional<InputEvent> InputParser::Next() {
  if (events_.empty()) return std::nullopt;
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void InputParser::Decode(bool final) {
  std::size_t used = 0;
  while (used < buffer_.size()) {
    const std::size_t length = DecodeOne(std::string_view(buffer_).substr(used), final);
    if (length == 0) break;
    used += length;
  }
  // The undecoded tail moves to the front, where the next Feed continues it.
  buffer_.erase(0, used);
}

std::size_t InputParser::DecodeOne(std::string_view bytes, bool final) {
  if (pasting_) return DecodePasted(bytes, final);
  if (inString_) return DecodeString(bytes, final);
  const unsigned char byte = Byte(bytes, 0);
  if (byte == kEsc) return DecodeEscape(bytes, final);
  // Only in ASCII mode: in UTF-8 these values also occur as later bytes of a character.
  if (text_ == Text::Ascii && StartsString(byte)) {
    StartString();
    return 1;
  }
  if (IsControl(byte)) {
    EmitKey(ControlKey(byte));
    return 1;
  }
  return DecodeText(bytes, final);
}

std::size_t InputParser::DecodeEscape(std::string_view bytes, bool final) {
  // Known keys go first, because the branches below would swallow ESC [ A or ESC O P as unknown
  // sequences. A length of 0 is passed on as a request for more bytes.
  if (const auto length = MatchKey(bytes, final)) return *length;
  if (bytes.size() == 1) {
    if (!final) return 0;
    EmitKey(kKeyEsc);
    return 1;
  }
  const unsigned char next = Byte(bytes, 1);
  // ESC ] is 5Dh, and 5Dh + 40h = 9Dh, which is OSC. A third byte tells the string from
  // Alt+Shift+P or X, and is left for DecodeString.
  if (StartsString(next + 0x40U)) {
    if (bytes.size() > 2) {
      StartString();
      return 2;
    }
    if (!final) return 0;
    // Alt+Shift+P or X, when nothing follows; Alt with ], ^ or _ has no code.
    if (IsAsciiLetterOrDigit(next)) EmitKey(AltKey(static_cast<char>(next)));
    return 2;
  }
  if (next == '[') return DecodeCsi(bytes, final);
  if (next == 'O') {
    if (bytes.size() > 2) return SequenceLength(bytes, final);
    if (!final) return 0;
    EmitKey(AltKey('o'));  // Alt+Shift+O, or an SS3 sequence cut short
    return 2;
  }
  if (next == kEsc) {
    EmitKey(kKeyEsc);
    // Only the first ESC is taken, as the second may start a sequence of its own.
    return 1;
  }
  if (IsAsciiLetterOrDigit(next)) {
    EmitKey(AltKey(static_cast<char>(next)));
    return 2;
  }
  if (next < 0x80 || text_ == Text::Ascii) return 2;  // Alt with a key that has no code
  const Utf8Read read = ReadUtf8(bytes.substr(1));
  if (read.status == Utf8Read::Status::Incomplete) return final ? bytes.size() : 0;
  // The character goes with its ESC, so Alt+é does not type é.
  return 1 + read.length;
}

std::size_t InputParser::DecodeCsi(std::string_view bytes, bool final) {
  // While the sequence is incomplete the length is 0, `sequence` is empty and no branch below
  // applies.
  const std::size_t length = SequenceLength(bytes, final);
  const std::string_view sequence = bytes.substr(0, length);
  if (sequence == kPasteStart) {
    pasting_ = true;
    // Otherwise a CR that ended an earlier paste would swallow an LF that begins this one.
    afterCr_ = false;
  } else if (sequence == kLegacyMouse) {
    // Three raw bytes follow ESC [ M outside the CSI syntax; unless they are counted here, they
    // would be typed as text.
    constexpr std::size_t kReportLength = kLegacyMouse.size() + 3;
    if (bytes.size() < kReportLength) return final ? bytes.size() : 0;
    EmitMouse(LegacyMouseEvent(bytes.substr(kLegacyMouse.size(), 3)));
    return kReportLength;
  } else if (sequence.size() > 3 && sequence[2] == '<') {
    EmitMouse(SgrMouseEvent(sequence));
  }
  return length;
}

std::size_t InputParser::DecodePasted(std::string_view bytes, bool final) {
  const unsigned char byte = Byte(bytes, 0);
  if (byte == kEsc) {
    if (bytes.starts_with(kPasteEnd)) {
      pasting_ = false;
      return kPasteEnd.size();
    }
    if (bytes.size() == 1 || kPasteEnd.starts_with(bytes)) return final ? bytes.size() : 0;
    // Pasted escape sequences are dropped whole, so they never act as keys.
    if (bytes[1] == '[' || bytes[1] == 'O') return SequenceLength(bytes, final);
    // After ESC ESC only the first is dropped, since the second may begin the paste's end mark.
    return bytes[1] == kEsc ? 1 : 2;
  }
  // CR LF gives one Enter: the CR emits it, and the LF sees afterCr and falls through to be
  // dropped as a control. An LF on its own emits Enter.
  const bool afterCr = std::exchange(afterCr_, byte == '\r');
  if (byte == '\r' || (byte == '\n' && !afterCr)) {
    EmitKey(kKeyEnter);
    return 1;
  }
  if (IsControl(byte)) return 1;
  return DecodeText(bytes, final);
}

// The body is dropped as it comes, so that only an unfinished terminator is ever held.
std::size_t InputParser::DecodeString(std::string_view bytes, bool final) {
  const std::size_t room = kMostStringBytes - stringBytes_;
  std::size_t i = 0;
  for (; i < bytes.size() && i < room; ++i) {
    const std::optional<std::size_t> end = StringEnd(bytes.substr(i));
    if (!end) {
      // The last byte may be half of a terminator. The body before it is taken first, and the next
      // call holds that byte alone.
      if (i > 0) break;
      if (!final) return 0;
      inString_ = false;
      return bytes.size();
    }
    if (*end > 0) {
      inString_ = false;
      return i + *end;
    }
    if (bytes[i] == kEsc) {
      // Any other escape sequence cuts the string short and is decoded.
      inString_ = false;
      // With i above 0 the body is taken now and the next call meets the ESC with inString_ off;
      // at 0 the ESC must be decoded here, as returning 0 would mean waiting.
      return i > 0 ? i : DecodeOne(bytes, final);
    }
  }
  // The count runs on across calls, so the bound holds however the body is split.
  stringBytes_ += i;
  if (stringBytes_ == kMostStringBytes) inString_ = false;
  return i;
}

std::optional<std::size_t> InputParser::StringEnd(std::string_view bytes) const {
  const unsigned char byte = Byte(bytes, 0);
  if (byte == kBel) return 1;
  // In UTF-8 a bare 9Ch is no end: it is the last byte of E2 94 9C, a line-drawing character.
  // There ST arrives as C2 9C.
  if (text_ == Text::Ascii && byte == kC1StringEnd) return 1;
  const bool twoByteEnd = byte == kEsc || (text_ == Text::Utf8 && byte == 0xC2);
  if (!twoByteEnd) return 0;
  if (bytes.size() == 1) return std::nullopt;
  const unsigned char second = byte == kEsc ? '\\' : kC1StringEnd;
  return Byte(bytes, 1) == second ? 2 : 0;
}

std::size_t InputParser::DecodeText(std::string_view bytes, bool final) {
  if (text_ == Text::Ascii && Byte(bytes, 0) >= 0x80) return 1;
  const Utf8Read read = ReadUtf8(bytes);
  if (read.status == Utf8Read::Status::Incomplete) return final ? bytes.size() : 0;
  if (read.status == Utf8Read::Status::Complete && StartsString(read.code)) {
    StartString();
  } else if (read.status == Utf8Read::Status::Complete) {
    const auto ch = Cp437FromUnicode(read.code);
    // CP437 also has glyphs at control codes, such as a smiley at 01h, which as a key would read
    // as Ctrl+A.
    if (ch && !IsControl(*ch)) EmitKey(KeyForChar(*ch));
  }
  return read.length;
}

std::optional<std::size_t> InputParser::MatchKey(std::string_view bytes, bool final) {
  std::size_t best = 0;
  KeyCode bestKey = 0;
  bool couldGrow = false;
  for (const auto& [sequence, key] : keys_) {
    if (bytes.starts_with(sequence)) {
      // Only a longer match replaces the best one, so at equal length the terminal's own strings,
      // stored first, win.
      if (sequence.size() > best) {
        best = sequence.size();
        bestKey = key;
      }
    } else if (std::string_view(sequence).starts_with(bytes)) {
      couldGrow = true;
    }
  }
  // ESC [ 1 may still become ESC [ 1 5 ~, so even a complete match waits while a longer string is
  // possible.
  if (couldGrow && !final) return 0;
  if (best == 0) return std::nullopt;
  EmitKey(bestKey);
  return best;
}

void InputParser::StartString() {
  inString_ = true;
  stringBytes_ = 0;
}

void InputParser::EmitKey(KeyCode key) {
  events_.push_back({.kind = InputEvent::Kind::Key, .key = key});
}

void InputParser::EmitMouse(std::optional<MouseEvent> mouse) {
  if (mouse) events_.push_back({.kind = InputEvent::Kind::Mouse, .mouse = *mouse});
}

}  // namespace ixen
