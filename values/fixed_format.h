#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "values/extended.h"

namespace ixen {

// Up to 18 significant decimal digits d0 d1 ... and the decimal exponent of d0: the magnitude
// is close to d0.d1d2... times 10^exponent. Zero and denormal values have no digits. The digits
// are held in place, so that formatting a number does not allocate.
struct DigitString {
  static constexpr std::size_t kMostDigits = 18;
  std::array<char, kMostDigits> digits = {};
  std::size_t count = 0;
  int exponent = 0;

  std::string_view Digits() const { return {digits.data(), count}; }
};

// The magnitude of a finite value, scaled by a power of ten in extended precision and rounded
// to nearest, ties to even, to a whole number of exactly 18 digits.
DigitString ToDigitString(Extended value);

// The value in fixed-point notation with the given count of decimals, right-aligned in a
// field of width characters; from 10^36 up in a 26-character scientific form. The decimals
// are rounded on the 18-digit string, ties up; "-" whenever the sign bit is set. A text wider
// than the field is returned whole.
std::string FormatFixed(Extended value, int width, int decimals);

// A value as a number from 1 to under 1000 times 10^prefix, prefix a multiple of 3.
struct EngineeringNumber {
  std::string text;  // "330.000000", "-4.700000", right-aligned in the field
  int prefix;        // -9, 3
};
inline constexpr int kLowestPrefix = -15;
inline constexpr int kHighestPrefix = 12;

// The value's 18-digit string with the point moved by the prefix and cut at the decimals as
// FormatFixed cuts them, so that both show the same digits, in a field as FormatFixed fills it;
// a value that rounds up to 1000 is written with the next prefix. None for zero, denormal values,
// values that are not finite and values whose prefix would lie outside 10^-15 to 10^12: those are
// written by FormatFixed.
std::optional<EngineeringNumber> FormatEngineering(Extended value, int width, int decimals);

// Any finite value in the 26-character scientific form of the above, with all 18 digits, but
// without the space that stands for a positive sign: "1.00000000000000000E+0036". Zero and
// denormal values, which have no digits, are written as zero, with "-" for the sign bit.
std::string FormatScientific(Extended value);

}  // namespace ixen
