#include "vt/input_parser.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "vt/cp437.h"
#include "vt/key_strings.h"
#include "vt/mouse_report.h"
#include "vt/utf8.h"

namespace ixen {
namespace {

constexpr char kEsc = '\033';
constexpr char kBel = '\a';
constexpr unsigned char kC1StringEnd = 0x9C;  // ST
constexpr char kEightBitCsi = '\x9B';
// The longest ESCDELAY taken, 10 s; a longer one is surely a mistake.
constexpr long kMostEscapeWaitMs = 10000;
constexpr std::string_view kPasteStart = "\033[200~";
constexpr std::string_view kPasteEnd = "\033[201~";
constexpr std::string_view kLegacyMouse = "\033[M";

unsigned char Byte(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

bool IsParameterOrIntermediate(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x3F;
}

bool IsFinalByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// DCS, SOS, OSC, PM and APC as 8-bit controls; ESC and the byte 40h lower start them too.
bool StartsString(char32_t control) {
  return control == 0x90 || control == 0x98 || control == 0x9D || control == 0x9E ||
         control == 0x9F;
}

// The Alt key that a letter with the eighth bit set stands for (Meta sets that bit in some
// terminals), or 0 for any other character.
KeyCode MetaKey(char32_t code) {
  const bool letter = (code >= 0xC1 && code <= 0xDA) || (code >= 0xE1 && code <= 0xFA);
  return letter ? AltKey(static_cast<char>(code & 0x7F)) : 0;
}

// How far the CSI or SS3 sequence at the front goes (ESC, '[' or 'O', parameter and
// intermediate bytes, a final byte), looking at kMostSequenceBytes at most. Open: every
// byte seen belongs to it, so it may go on; a stray byte ends it early and is left for
// decoding.
struct SequenceScan {
  std::size_t length;
  bool open;
};

SequenceScan ScanSequence(std::string_view bytes) {
  const std::size_t end = std::min(bytes.size(), kMostSequenceBytes);
  std::size_t i = 2;
  if (bytes[1] == '[' && end > 2 && bytes[2] == '[') i = 3;  // ESC [ [ letter
  while (i < end && Byte(bytes, i) >= 0x30 && Byte(bytes, i) <= 0x3F)
    ++i;
  while (i < end && Byte(bytes, i) >= 0x20 && Byte(bytes, i) <= 0x2F)
    ++i;
  if (i == end) return {.length = i, .open = true};
  return {.length = IsFinalByte(Byte(bytes, i)) ? i + 1 : i, .open = false};
}

}  // namespace

std::chrono::milliseconds EscapeWaitFor(const char* escDelay) {
  if (escDelay == nullptr) return kDefaultEscapeWait;
  const char* end = escDelay + std::strlen(escDelay);
  long milliseconds = 0;
  const auto [stop, error] = std::from_chars(escDelay, end, milliseconds);
  if (error != std::errc() || stop != end || stop == escDelay || milliseconds < 0 ||
      milliseconds > kMostEscapeWaitMs) {
    return kDefaultEscapeWait;
  }
  return std::chrono::milliseconds(milliseconds);
}

InputParser::InputParser(const KeyStrings& terminalKeys, const Text& text,
                         std::chrono::milliseconds escapeWait)
    : text_(text), escapeWait_(escapeWait) {
  for (auto [bytes, key] : terminalKeys) {
    if (bytes.starts_with(kEightBitCsi)) bytes.replace(0, 1, "\033[");  // as the input is
    if (bytes.size() >= 2 && bytes[0] == kEsc) keys_.emplace_back(std::move(bytes), key);
  }
  for (const auto& [bytes, key] : BuiltInKeyStrings())
    keys_.emplace_back(bytes, key);
}

void InputParser::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  Decode(false);
}

void InputParser::Quiet(std::chrono::milliseconds idle) {
  if (idle >= escapeWait_) {
    if (!inString_ && (!pasting_ || HoldsKeyInPaste())) Decode(true);
    skipping_ = false;
  }
  if (pasting_ && idle >= PasteQuiet()) {
    // What is held can only be an unfinished part of the paste's end mark.
    pasting_ = false;
    if (!inString_) buffer_.clear();
  }
  if (inString_ && idle >= StringQuiet()) {
    // What is held can only be an unfinished part of the string's terminator.
    inString_ = false;
    buffer_.clear();
  }
}

std::optional<std::chrono::milliseconds> InputParser::Deadline() const {
  if (skipping_) return escapeWait_;
  if (inString_) return pasting_ ? PasteQuiet() : StringQuiet();
  if (pasting_) return HoldsKeyInPaste() ? escapeWait_ : PasteQuiet();
  if (!buffer_.empty() && buffer_[0] == kEsc) return escapeWait_;
  return std::nullopt;
}

bool InputParser::HoldsKeyInPaste() const {
  return pasting_ && !buffer_.empty() && buffer_[0] == kEsc && !kPasteEnd.starts_with(buffer_);
}

std::chrono::milliseconds InputParser::PasteQuiet() const {
  return std::max(kPasteQuiet, escapeWait_);
}

std::chrono::milliseconds InputParser::StringQuiet() const {
  return std::max(kStringQuiet, escapeWait_);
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
    if (skipping_) {
      used += SkipSequence(std::string_view(buffer_).substr(used));
      continue;
    }
    if (!inString_) WidenEightBitCsi(used);
    const std::size_t length = DecodeOne(std::string_view(buffer_).substr(used), final);
    if (length == 0) break;
    used += length;
  }
  buffer_.erase(0, used);
}

void InputParser::WidenEightBitCsi(std::size_t at) {
  const std::string_view held = std::string_view(buffer_).substr(at);
  if (text_.utf8 && held.starts_with("\xC2\x9B")) {
    buffer_.replace(at, 2, "\033[");
  } else if (ReadsEightBit() && held.starts_with('\x9B')) {
    buffer_.replace(at, 1, "\033[");
  }
}

std::size_t InputParser::DecodeOne(std::string_view bytes, bool final) {
  if (inString_) return DecodeString(bytes, final);
  if (pasting_) return DecodePasted(bytes, final);
  const unsigned char byte = Byte(bytes, 0);
  if (byte == kEsc) return DecodeEscape(bytes, final);
  if (IsControl(byte)) {
    EmitKey(ControlKey(byte));
    return 1;
  }
  return DecodeText(bytes, final);
}

std::size_t InputParser::DecodeEscape(std::string_view bytes, bool final) {
  if (const auto length = MatchKey(bytes, final)) return *length;
  if (bytes.size() == 1) {
    if (!final) return 0;
    EmitKey(kKeyEsc);
    return 1;
  }
  const unsigned char next = Byte(bytes, 1);
  // OSC, PM, APC, DCS and SOS, and SS3, when more follows; alone, the key joined to the ESC
  // (ESC O: Alt+Shift+O, or an SS3 sequence cut short).
  const bool startsString = next == ']' || next == '^' || next == '_' || next == 'P' || next == 'X';
  if ((startsString || next == 'O') && bytes.size() == 2) {
    return final ? DecodeJoinedKey(bytes, final) : 0;
  }
  if (startsString) {
    StartString();
    return 2;
  }
  if (next == '[') return DecodeCsi(bytes, final);
  if (next == 'O') return SequenceLength(bytes, final);
  if (next == kEsc) {
    EmitKey(kKeyEsc);
    return 1;
  }
  return DecodeJoinedKey(bytes, final);
}

// ESC joined to a key: Alt with that key for the run loop, Esc and the key for a line input.
std::size_t InputParser::DecodeJoinedKey(std::string_view bytes, bool final) {
  const unsigned char next = Byte(bytes, 1);
  if (next < 0x80) {
    const bool control = IsControl(next);
    EmitKey(control ? ControlKey(next) : KeyForChar(next),
            control ? 0 : AltKey(static_cast<char>(next)), true);
    return 2;
  }
  // An 8-bit control cancels the ESC before it and is decoded on its own.
  if (ReadsEightBit() && next <= 0x9F) return 1;
  if (text_.utf8) {
    const Utf8Read read = ReadUtf8(bytes.substr(1));
    if (read.status == Utf8Read::Status::Incomplete && !final) return 0;
    if (read.status == Utf8Read::Status::Complete && read.code <= 0x9F) return 1;
  }
  const std::size_t events = events_.size();
  const std::size_t length = DecodeText(bytes.substr(1), final);
  if (events_.size() > events) {
    InputEvent& joined = events_.back();
    if (joined.key == 0) joined.key = kUnknownCharacter;  // a letter with Meta, no character
    joined.metaKey = 0;  // Alt with a character beyond ASCII has no code
    joined.afterEsc = true;
  }
  return 1 + length;
}

std::size_t InputParser::DecodeCsi(std::string_view bytes, bool final) {
  const std::size_t length = SequenceLength(bytes, final);
  if (length == 0 || skipping_) return length;
  const std::string_view sequence = bytes.substr(0, length);
  if (sequence == kPasteStart) {
    pasting_ = true;
    afterCr_ = false;
  } else if (sequence == kLegacyMouse) {
    constexpr std::size_t kReportLength = kLegacyMouse.size() + 3;
    if (bytes.size() < kReportLength) return final ? bytes.size() : 0;
    EmitMouse(LegacyMouseEvent(bytes.substr(kLegacyMouse.size(), 3)));
    return kReportLength;
  } else if (sequence.size() > 3 && sequence[2] == '<') {
    EmitMouse(SgrMouseEvent(sequence));
  } else if (const KeyCode key = KeyWithModifiers(sequence)) {
    EmitKey(key);
  }
  return length;
}

// CSI 1 ; m X and CSI n ; m ~, with m - 1 the bits of the modifiers (1 Shift, 2 Alt, 4 Ctrl,
// 8 Meta, which counts as Alt), are the key of CSI X (or SS3 X) and of CSI n ~ with them held.
KeyCode InputParser::KeyWithModifiers(std::string_view sequence) const {
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  const std::size_t semicolon = parameters.find(';');
  if (semicolon == std::string_view::npos) return 0;
  const std::string_view number = parameters.substr(0, semicolon);
  const std::string_view modifier = parameters.substr(semicolon + 1);
  unsigned bits = 0;
  const auto [end, error] =
      std::from_chars(modifier.data(), modifier.data() + modifier.size(), bits);
  if (error != std::errc() || end != modifier.data() + modifier.size() || bits < 1 || bits > 16) {
    return 0;
  }
  const char final = sequence.back();
  KeyCode key = 0;
  if (final == '~') {
    key = KeyOf("\033[" + std::string(number) + "~");
  } else if (number == "1") {
    key = KeyOf(std::string("\033[") + final);
    if (key == 0) key = KeyOf(std::string("\033O") + final);
  }
  --bits;
  return ModifiedKey(
      key, {.shift = (bits & 1) != 0, .ctrl = (bits & 4) != 0, .alt = (bits & (2 | 8)) != 0});
}

KeyCode InputParser::KeyOf(std::string_view sequence) const {
  for (const auto& [bytes, key] : keys_) {
    if (bytes == sequence) return key;
  }
  return 0;
}

std::size_t InputParser::DecodePasted(std::string_view bytes, bool final) {
  const unsigned char byte = Byte(bytes, 0);
  if (byte == kEsc) {
    if (bytes.starts_with(kPasteEnd)) {
      pasting_ = false;
      return kPasteEnd.size();
    }
    if (kPasteEnd.starts_with(bytes)) return final ? bytes.size() : 0;
    return DecodePastedEscape(bytes, final);
  }
  const bool afterCr = std::exchange(afterCr_, byte == '\r');
  if (byte == '\r' || (byte == '\n' && !afterCr)) {
    EmitKey(kKeyEnter);
    return 1;
  }
  if (IsControl(byte)) return 1;
  return DecodeText(bytes, final);
}

// An escape sequence in a paste that decodes to a key or a mouse report is pasted text, and
// dropped, when more input comes right after it; when the input goes quiet after it instead,
// it was typed, and it ends a paste whose end mark never came. Other sequences (strings
// included) are swallowed, and the paste goes on.
std::size_t InputParser::DecodePastedEscape(std::string_view bytes, bool final) {
  const std::size_t events = events_.size();
  const std::size_t length = DecodeEscape(bytes, final);
  if (events_.size() == events) return length;
  if (final) {
    pasting_ = false;
    return length;
  }
  events_.resize(events);
  return length < bytes.size() ? length : 0;
}

// The body is dropped as it comes, whatever its length, so that only an unfinished
// terminator is ever held.
std::size_t InputParser::DecodeString(std::string_view bytes, bool final) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::optional<std::size_t> end = StringEnd(bytes.substr(i));
    if (!end) {
      if (i > 0) return i;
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
      return i > 0 ? i : DecodeOne(bytes, final);
    }
  }
  return bytes.size();
}

std::size_t InputParser::SkipSequence(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && IsParameterOrIntermediate(Byte(bytes, i)))
    ++i;
  if (i == bytes.size()) return i;
  skipping_ = false;
  return IsFinalByte(Byte(bytes, i)) ? i + 1 : i;
}

std::size_t InputParser::SequenceLength(std::string_view bytes, bool final) {
  const SequenceScan scan = ScanSequence(bytes);
  if (!scan.open) return scan.length;
  if (scan.length == kMostSequenceBytes) {
    skipping_ = true;
    return scan.length;
  }
  return final ? scan.length : 0;
}

std::optional<std::size_t> InputParser::StringEnd(std::string_view bytes) const {
  const unsigned char byte = Byte(bytes, 0);
  if (byte == kBel) return 1;
  if (ReadsEightBit() && byte == kC1StringEnd) return 1;
  const bool twoByteEnd = byte == kEsc || (text_.utf8 && byte == 0xC2);
  if (!twoByteEnd) return 0;
  if (bytes.size() == 1) return std::nullopt;
  const unsigned char second = byte == kEsc ? '\\' : kC1StringEnd;
  return Byte(bytes, 1) == second ? 2 : 0;
}

std::size_t InputParser::DecodeText(std::string_view bytes, bool final) {
  const unsigned char first = Byte(bytes, 0);
  if (text_.utf8) {
    const Utf8Read read = ReadUtf8(bytes);
    if (read.status == Utf8Read::Status::Incomplete) {
      if (!final) return 0;
      EmitKey(kUnknownCharacter);  // the input ended inside a character
      return bytes.size();
    }
    if (read.status == Utf8Read::Status::Complete) {
      return DecodeCharacter(read.code, MetaKey(read.code), read.length);
    }
    if (!text_.eightBitElse) {
      EmitKey(kUnknownCharacter);
      return read.length;
    }
  }
  // A byte of 8-bit text. Where UTF-8 is read first, a byte that may start a UTF-8 character
  // is not taken as a letter with Meta.
  const bool utf8Start = text_.utf8 && first >= 0xC2 && first <= 0xF4;
  return DecodeCharacter(EightBitCharacter(first), utf8Start ? 0 : MetaKey(first), 1);
}

std::size_t InputParser::DecodeCharacter(char32_t code, KeyCode meta, std::size_t length) {
  if (code >= 0x80 && code <= 0x9F) {  // the 8-bit controls
    if (StartsString(code)) StartString();
    return length;
  }
  // Pasted text is only ever typed. Meta sets the eighth bit of the letter's code, which is
  // the byte itself in 8-bit text.
  if (pasting_) meta = 0;
  const auto ch = code != 0 ? Cp437FromUnicode(code) : std::nullopt;
  KeyCode typed = ch && !IsControl(*ch) ? KeyForChar(*ch) : kUnknownCharacter;
  // A byte that is no character of the charset is only a letter with Meta, where it is one.
  if (code == 0 && meta != 0) typed = 0;
  EmitKey(typed, meta);
  return length;
}

char32_t InputParser::EightBitCharacter(unsigned char byte) const {
  if (byte < kFirstEightBitCharacter) return byte;  // ASCII and the 8-bit controls
  return text_.charset[byte - kFirstEightBitCharacter];
}

std::optional<std::size_t> InputParser::MatchKey(std::string_view bytes, bool final) {
  std::size_t best = 0;
  KeyCode bestKey = 0;
  bool couldGrow = false;
  for (const auto& [sequence, key] : keys_) {
    if (bytes.starts_with(sequence)) {
      if (sequence.size() > best) {
        best = sequence.size();
        bestKey = key;
      }
    } else if (std::string_view(sequence).starts_with(bytes)) {
      couldGrow = true;
    }
  }
  if (couldGrow && !final) return 0;
  if (best == 0) return std::nullopt;
  EmitKey(bestKey);
  return best;
}

void InputParser::StartString() {
  inString_ = true;
}

void InputParser::EmitKey(KeyCode key, KeyCode metaKey, bool afterEsc) {
  events_.push_back(
      {.kind = InputEvent::Kind::Key, .key = key, .metaKey = metaKey, .afterEsc = afterEsc});
}

void InputParser::EmitMouse(std::optional<MouseEvent> mouse) {
  if (mouse) events_.push_back({.kind = InputEvent::Kind::Mouse, .mouse = *mouse});
}

}  // namespace ixen
