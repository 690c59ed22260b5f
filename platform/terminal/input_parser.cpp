#include "platform/terminal/input_parser.h"

#include <array>
#include <utility>

#include "platform/terminal/cp437.h"
#include "platform/terminal/key_strings.h"
#include "platform/terminal/mouse_report.h"
#include "platform/terminal/utf8.h"

namespace ixen {
namespace {

constexpr char kEsc = '\033';
constexpr std::string_view kPasteStart = "\033[200~";
constexpr std::string_view kPasteEnd = "\033[201~";
constexpr std::string_view kLegacyMouse = "\033[M";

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

// The length of the CSI or SS3 sequence at the front (ESC, '[' or 'O', parameter and
// intermediate bytes, a final byte); a stray byte ends it early and is left for decoding.
std::size_t SequenceLength(std::string_view bytes, bool final) {
  std::size_t i = 2;
  if (bytes[1] == '[' && bytes.size() > 2 && bytes[2] == '[') i = 3;  // ESC [ [ letter
  while (i < bytes.size() && Byte(bytes, i) >= 0x30 && Byte(bytes, i) <= 0x3F)
    ++i;
  while (i < bytes.size() && Byte(bytes, i) >= 0x20 && Byte(bytes, i) <= 0x2F)
    ++i;
  if (i == bytes.size()) return final ? i : 0;
  return Byte(bytes, i) >= 0x40 && Byte(bytes, i) <= 0x7E ? i + 1 : i;
}

}  // namespace

InputParser::InputParser(const KeyStrings& terminalKeys, Text text) : text_(text) {
  for (const auto& [bytes, key] : terminalKeys) {
    if (bytes.size() >= 2 && bytes[0] == kEsc) keys_.emplace_back(bytes, key);
  }
  for (const auto& [bytes, key] : BuiltInKeyStrings())
    keys_.emplace_back(bytes, key);
}

void InputParser::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  Decode(false);
}

void InputParser::Timeout() {
  Decode(true);
}

bool InputParser::Waiting() const {
  return !pasting_ && !buffer_.empty() && buffer_[0] == kEsc;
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
  buffer_.erase(0, used);
}

std::size_t InputParser::DecodeOne(std::string_view bytes, bool final) {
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
  if (next == '[') return DecodeCsi(bytes, final);
  if (next == 'O') {
    if (bytes.size() > 2) return SequenceLength(bytes, final);
    if (!final) return 0;
    EmitKey(AltKey('o'));  // Alt+Shift+O, or an SS3 sequence cut short
    return 2;
  }
  if (next == kEsc) {
    EmitKey(kKeyEsc);
    return 1;
  }
  if (IsAsciiLetterOrDigit(next)) {
    EmitKey(AltKey(static_cast<char>(next)));
    return 2;
  }
  if (next < 0x80 || text_ == Text::Ascii) return 2;  // Alt with a key that has no code
  const Utf8Read read = ReadUtf8(bytes.substr(1));
  if (read.status == Utf8Read::Status::Incomplete) return final ? bytes.size() : 0;
  return 1 + read.length;
}

std::size_t InputParser::DecodeCsi(std::string_view bytes, bool final) {
  const std::size_t length = SequenceLength(bytes, final);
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
    return bytes[1] == kEsc ? 1 : 2;
  }
  const bool afterCr = std::exchange(afterCr_, byte == '\r');
  if (byte == '\r' || (byte == '\n' && !afterCr)) {
    EmitKey(kKeyEnter);
    return 1;
  }
  if (IsControl(byte)) return 1;
  return DecodeText(bytes, final);
}

std::size_t InputParser::DecodeText(std::string_view bytes, bool final) {
  if (text_ == Text::Ascii && Byte(bytes, 0) >= 0x80) return 1;
  const Utf8Read read = ReadUtf8(bytes);
  if (read.status == Utf8Read::Status::Incomplete) return final ? bytes.size() : 0;
  if (read.status == Utf8Read::Status::Complete) {
    const auto ch = Cp437FromUnicode(read.code);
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

void InputParser::EmitKey(KeyCode key) {
  events_.push_back({.kind = InputEvent::Kind::Key, .key = key});
}

void InputParser::EmitMouse(std::optional<MouseEvent> mouse) {
  if (mouse) events_.push_back({.kind = InputEvent::Kind::Mouse, .mouse = *mouse});
}

}  // namespace ixen
