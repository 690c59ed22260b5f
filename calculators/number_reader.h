#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/extended.h"

namespace ixen {

// Of the word that holds a number, only this many characters count.
inline constexpr std::size_t kNumberWordLength = 64;
// The exponent of an entry lies from -kMaxEntryExponent to kMaxEntryExponent.
inline constexpr int kMaxEntryExponent = 4998;

struct NumberReading {
  enum class Status : std::uint8_t { Number, NotANumber, OutOfRange };
  Status status = Status::NotANumber;
  Extended value;
};

// Reads one whole word as a number: an optional sign, digits with an optional point (at least
// one digit or the point), then optionally "E" or "e", an optional sign and decimal digits or
// "$" and hexadecimal digits. The digits are gathered in extended precision, scaled once by a
// power of ten (twice beyond 10^4096) and signed last. An exponent outside the entry range or
// a value beyond the largest extended value is out of range; underflow is accepted.
NumberReading ReadNumber(std::string_view word);

}  // namespace ixen
