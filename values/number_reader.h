#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "values/extended.h"

namespace ixen {

// The exponent of an entry lies from -kMaxEntryExponent to kMaxEntryExponent.
inline constexpr int kMaxEntryExponent = 4998;

struct NumberReading {
  enum class Status : std::uint8_t { Number, NotANumber, OutOfRange };
  Status status = Status::NotANumber;
  Extended value;
};

// The number at the start of a word, scanned but not yet scaled: an optional sign, digits with
// an optional point (at least one digit or the point), then optionally "E" or "e", an optional
// sign and decimal digits or "$" and hexadecimal digits.
struct ScannedNumber {
  std::size_t length = 0;  // characters taken; 0 when the word does not start with a number
  bool negative = false;
  Extended whole;    // all digits as one whole number, gathered as if digit by digit in extended
  int decimals = 0;  // digits after the point
  bool hasExponent = false;
  int exponent = 0;  // saturated far outside the entry range
};

// The longest start of the word that has a number's form; an "E" without an exponent digit
// after it is not taken.
ScannedNumber ScanNumber(std::string_view word);

// The length of an exponent written apart from its number that starts the word ("e3", "E-6",
// "e$A"): "E" or "e" and what follows it in a number; 0 when the word starts with none.
std::size_t ExponentLength(std::string_view word);

// The scanned number with `prefix` added to its exponent, scaled once by a power of ten (twice
// beyond 10^4096) and signed last. An exponent, or its sum with the prefix, outside the entry
// range, or a value beyond the largest extended value, is out of range; underflow is accepted.
NumberReading ValueOf(const ScannedNumber& number, int prefix = 0);

}  // namespace ixen
