#include "values/entry_reader.h"

#include <algorithm>
#include <array>

#include "values/number_reader.h"

namespace ixen {
namespace {

using Status = EntryReading::Status;

bool IsSeparator(char c) {
  return c == ' ' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The words of a text, one after the other.
class Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}

  // The next word, or an empty one at the end.
  std::string_view Next() {
    const auto start = std::find_if_not(text_.begin() + next_, text_.end(), IsSeparator);
    const auto end = std::find_if(start, text_.end(), IsSeparator);
    next_ = static_cast<std::size_t>(end - text_.begin());
    return {start, end};
  }

 private:
  std::string_view text_;
  std::size_t next_ = 0;
};

// The number's word as read: the scanned number, the prefix and the unit attached to it.
struct NumberWord {
  ScannedNumber number;
  bool hasPrefix = false;
  int prefix = 0;
  std::optional<Quantity> unit;
};

// Only a unit may follow an RKM code or an exponent in the word; false when anything else
// does.
bool TakeUnitOnly(std::string_view rest, NumberWord& read) {
  if (rest.empty()) return true;
  const auto attached = ReadPrefixAndUnit(rest, false);
  if (!attached || attached->prefix) return false;
  read.unit = attached->unit;
  return true;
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
  std::array<char, kNumberWordLength + 1> text{};
  std::size_t length = word.copy(text.data(), letter);
  text[length++] = '.';
  length += word.copy(text.data() + length, at - digitsAfter, digitsAfter);
  NumberWord read;
  read.number = ScanNumber({text.data(), length});
  read.hasPrefix = true;
  read.prefix = isR ? 0 : symbol->exponent;
  return TakeUnitOnly(word.substr(at), read) ? read : NumberWord{};
}

// The word that holds the number, with what is attached to it; a number of length 0 when the
// word is not a number.
NumberWord ReadNumberWord(std::string_view word) {
  if (auto rkm = ReadRkmCode(word)) return *rkm;
  NumberWord read;
  read.number = ScanNumber(word);
  const std::string_view rest = word.substr(read.number.length);
  if (read.number.length == 0 || rest.empty()) return read;
  if (read.number.hasExponent) return TakeUnitOnly(rest, read) ? read : NumberWord{};
  const auto attached = ReadPrefixAndUnit(rest, false);
  if (!attached) return {};
  read.hasPrefix = attached->prefix.has_value();
  read.prefix = attached->prefix.value_or(0);
  read.unit = attached->unit;
  return read;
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

EntryReading ReadEntry(std::string_view entryText, Quantity asked) {
  Words words(entryText);
  const std::string_view first = words.Next();
  const auto typedUpTo = [&](std::string_view last) {
    return std::string_view(first.begin(), last.end());
  };
  NumberWord read = ReadNumberWord(first.substr(0, kNumberWordLength));
  EntryReading reading;
  reading.typed = first;
  if (read.number.length == 0) return reading;
  // A prefix and a unit may follow as words of their own, each once; any other word after
  // the number is discarded.
  while (!read.unit) {
    const std::string_view word = words.Next();
    const auto more = word.empty() ? std::nullopt : ReadPrefixAndUnit(word, true);
    if (!more) break;
    reading.typed = typedUpTo(word);
    if (more->prefix && read.hasPrefix) return reading;
    read.hasPrefix = read.hasPrefix || more->prefix.has_value();
    read.prefix += more->prefix.value_or(0);
    read.unit = more->unit;
  }
  if (read.unit && *read.unit != asked) {
    reading.status = Status::OtherQuantity;
    reading.unitQuantity = *read.unit;
    return reading;
  }
  const NumberReading number = ValueOf(read.number, read.prefix);
  reading.status = StatusOf(number.status);
  reading.value = number.value;
  return reading;
}

}  // namespace ixen
