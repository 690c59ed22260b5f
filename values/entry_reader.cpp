#include "values/entry_reader.h"

#include <algorithm>
#include <string>

#include "values/number_reader.h"

namespace ixen {
namespace {

using Status = EntryReading::Status;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number's word as read: the scanned number, the prefix and the unit attached to it, or
// the part joined to the number that looks like a unit but is none.
struct NumberWord {
  ScannedNumber number;
  std::string_view text;    // the number as typed, without what is joined after it
  bool fixedScale = false;  // an RKM code or an exponent, which no prefix may join
  bool hasPrefix = false;
  int prefix = 0;
  std::optional<Quantity> unit;
  WaveKind kind = WaveKind::Any;
  std::string_view refused;
};

// Adds a prefix, a unit or a kind, joined to the number or given as a word of its own; false
// when one of them is given twice, or a prefix after the unit.
bool TakeWord(const PrefixAndUnit& more, NumberWord& read) {
  if (more.prefix && (read.hasPrefix || read.unit)) return false;
  if ((more.unit && read.unit) || (more.kind != WaveKind::Any && read.kind != WaveKind::Any))
    return false;
  read.hasPrefix = read.hasPrefix || more.prefix.has_value();
  read.prefix += more.prefix.value_or(0);
  if (more.unit) read.unit = more.unit;
  if (more.kind != WaveKind::Any) read.kind = more.kind;
  return true;
}

// What is joined after the number: a prefix, a unit or both where `prefixToo`; false when it
// is none of them, with `refused` set when it looks like a unit.
bool TakeJoined(std::string_view rest, bool prefixToo, NumberWord& read) {
  if (rest.empty()) return true;
  const auto attached = ReadPrefixAndUnit(rest, false);
  if (!attached || (attached->prefix && !prefixToo)) {
    // A character beyond ASCII joined to the number, as a look-alike in "4.7К", makes the
    // word no number.
    const bool ascii = static_cast<unsigned char>(rest.front()) < 0x80;
    if (!attached && ascii && LooksLikeAUnit(rest)) read.refused = rest;
    return !read.refused.empty();
  }
  return TakeWord(*attached, read);
}

// An RKM code: an optional sign, digits, a prefix letter or R in place of the point, digits;
// at least one digit, and after a prefix letter at least one (else it is a plain prefix).
// Read as the same digits around a point, with the letter's prefix.
std::optional<NumberWord> ReadRkmCode(std::string_view word) {
  std::size_t at = word.starts_with('+') || word.starts_with('-') ? 1 : 0;
  const std::size_t digitsBefore = at;
  while (at < word.size() && IsDigit(word[at]))
    ++at;
  const std::size_t letter = at;
  const auto symbol = PrefixSymbolAt(word.substr(letter));
  const bool isR = letter < word.size() && word[letter] == 'R';
  if (!symbol && !isR) return std::nullopt;
  at = letter + (isR ? 1 : symbol->length);
  const std::size_t digitsAfter = at;
  while (at < word.size() && IsDigit(word[at]))
    ++at;
  const bool anyDigit = letter > digitsBefore || at > digitsAfter;
  if (!anyDigit || (!isR && at == digitsAfter)) return std::nullopt;
  std::string text(word.substr(0, letter));
  (text += '.') += word.substr(digitsAfter, at - digitsAfter);
  NumberWord read;
  read.number = ScanNumber(text);
  read.text = word.substr(0, at);
  read.fixedScale = true;
  read.hasPrefix = true;
  read.prefix = isR ? 0 : symbol->exponent;
  return TakeJoined(word.substr(at), false, read) ? read : NumberWord{};
}

// The word that holds the number, with what is attached to it; a number of length 0 when the
// word is not a number.
NumberWord ReadNumberWord(std::string_view word) {
  if (auto rkm = ReadRkmCode(word)) return *rkm;
  NumberWord read;
  read.number = ScanNumber(word);
  read.text = word.substr(0, read.number.length);
  read.fixedScale = read.number.hasExponent;
  if (read.number.length == 0) return read;
  return TakeJoined(word.substr(read.number.length), !read.fixedScale, read) ? read : NumberWord{};
}

EntryReading Refused(EntryReading reading, const NumberWord& read, std::string_view word) {
  reading.status = Status::NotAUnit;
  reading.refused = word;
  reading.number = read.text;
  if (read.fixedScale) return reading;
  if (!read.hasPrefix) reading.exponent = word.substr(0, ExponentLength(word));
  reading.prefix = read.hasPrefix ? PrefixLetter(read.prefix) : PrefixMeant(word);
  return reading;
}

EntryReading::Status StatusOf(NumberReading::Status status) {
  switch (status) {
    case NumberReading::Status::Number:
      return Status::Number;
    case NumberReading::Status::OutOfRange:
      return Status::OutOfRange;
    case NumberReading::Status::NotANumber:
      break;
  }
  return Status::NotANumber;
}

}  // namespace

std::string_view Words::Next() {
  const auto separator = [](char c) { return IsWordSeparator(c); };
  const auto start = std::find_if_not(text_.begin() + next_, text_.end(), separator);
  const auto end = std::find_if(start, text_.end(), separator);
  const auto from = static_cast<std::size_t>(start - text_.begin());
  next_ = static_cast<std::size_t>(end - text_.begin());
  return text_.substr(from, next_ - from);
}

EntryReading ReadEntry(std::string_view entryText, Quantity asked, WaveKind askedKind) {
  Words words(entryText);
  const std::string_view first = words.Next();
  NumberWord read = ReadNumberWord(first);
  EntryReading reading;
  reading.typed = first;
  if (!read.refused.empty()) return Refused(reading, read, read.refused);
  if (read.number.length == 0) return reading;
  // A prefix, a unit and a kind may follow as words of their own, each once, before any word
  // is discarded; a discarded word is one that cannot carry a scale or a unit.
  bool discarded = false;
  for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
    const auto more = ReadPrefixAndUnit(word, true);
    if (!more && LooksLikeAUnit(word)) return Refused(reading, read, word);
    if (!more) {
      discarded = true;
      continue;
    }
    reading.typed = std::string_view(
        first.data(), static_cast<std::size_t>(word.data() + word.size() - first.data()));
    if (discarded || !TakeWord(*more, read)) return reading;
  }
  if (read.unit && *read.unit != asked) {
    reading.status = Status::OtherQuantity;
    reading.unitQuantity = *read.unit;
    return reading;
  }
  if (!KindAnswers(read.kind, askedKind)) {
    reading.status = Status::OtherKind;
    reading.kind = read.kind;
    return reading;
  }
  const NumberReading number = ValueOf(read.number, read.prefix);
  reading.status = StatusOf(number.status);
  reading.value = number.value;
  return reading;
}

}  // namespace ixen
