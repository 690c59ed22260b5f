#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>

namespace ixen {

// An 80-bit extended real: sign, 15-bit exponent and 64-bit significand with its integer bit,
// denormals included. The arithmetic is done in software with GNU MPFR, so every machine
// computes the same bits: each operation rounds once, to nearest with ties to even; results
// beyond the largest value become infinities and results too small become denormals or zero.
class Extended {
 public:
  // The 80-bit pattern: sign bit and biased exponent, and the significand.
  struct Bits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(const Bits&, const Bits&) = default;
  };

  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kMaxExponent = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  // +0.
  constexpr Extended() = default;
  // Whole numbers are exact; implicit, so that small integers are operands.
  constexpr Extended(int whole);
  // Never from a machine float, whose format differs from machine to machine.
  template <std::floating_point Float>
  Extended(Float) = delete;

  // Any pattern: pseudo-denormals read as the normal value they equal; unnormals,
  // pseudo-infinities and pseudo-NaNs, which the x87 unit refuses as invalid operands, read
  // as NaN. NaN payloads are not kept.
  static constexpr Extended FromBits(Bits bits);
  constexpr Bits ToBits() const { return bits_; }

  // The value nearest a decimal text such as "1.414" or "-2.5e-3".
  static Extended FromDecimal(const char* text);
  // The value nearest 10^n.
  static Extended PowerOfTen(int n);

  constexpr bool SignBit() const { return (bits_.signExponent & kSignBit) != 0; }
  constexpr bool IsNaN() const {
    return Exponent() == kMaxExponent && bits_.significand != kIntegerBit;
  }
  constexpr bool IsInfinite() const {
    return Exponent() == kMaxExponent && bits_.significand == kIntegerBit;
  }
  constexpr bool IsZero() const { return bits_.significand == 0; }
  // Finite, not zero and not a denormal.
  constexpr bool IsNormal() const { return Exponent() != 0 && Exponent() != kMaxExponent; }
  // For normal values: the power of two of the integer bit, as ilogb gives it.
  constexpr int BinaryExponent() const { return Exponent() - kBias; }

  constexpr Extended operator-() const {
    return Extended(
        Bits{static_cast<std::uint16_t>(bits_.signExponent ^ kSignBit), bits_.significand});
  }
  constexpr Extended Magnitude() const {
    return Extended(
        Bits{static_cast<std::uint16_t>(bits_.signExponent & ~kSignBit), bits_.significand});
  }

 private:
  constexpr explicit Extended(Bits bits) : bits_(bits) {}
  constexpr int Exponent() const { return bits_.signExponent & kMaxExponent; }

  Bits bits_;
};

Extended operator+(Extended left, Extended right);
Extended operator-(Extended left, Extended right);
Extended operator*(Extended left, Extended right);
Extended operator/(Extended dividend, Extended divisor);
Extended Sqrt(Extended operand);
// The neighbour of `from` in the direction of `toward`, as std::nextafter; exact.
Extended NextAfter(Extended from, Extended toward);

// NaN is unordered and unequal to everything; -0 equals +0.
bool operator==(Extended left, Extended right);
std::partial_ordering operator<=>(Extended left, Extended right);

// The formatter's scaling: magnitude times 10^n, where 10^n is rounded to 64 bits with an
// unbounded exponent (so that it exists also beyond the extended range), the product rounded
// once more the same way and then to a whole number, ties to even. The whole number must be
// below 2^64.
std::uint64_t ScaledToWhole(Extended magnitude, int n);

// How every operation of the calling thread rounds, the powers of ten of the reader and the
// formatter included. Nearest with ties to even always, except in a test that shows what
// depends on it. Only tests call it; it stays here because the rounding is this file's own.
enum class Rounding : std::uint8_t { NearestEven, TowardZero };
void SetRounding(Rounding rounding);

// 21 significant digits, for test messages.
std::ostream& operator<<(std::ostream& out, Extended value);

// The nearest value of a decimal literal, as in 1.414_ext.
inline Extended operator""_ext(const char* text) {
  return Extended::FromDecimal(text);
}

constexpr Extended::Extended(int whole) {
  if (whole == 0) return;
  const bool negative = whole < 0;
  const std::uint64_t size = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(whole)
                                      : static_cast<std::uint64_t>(whole);
  const int width = std::bit_width(size);
  bits_.significand = size << (64 - width);
  bits_.signExponent = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + width - 1));
}

constexpr Extended Extended::FromBits(Bits bits) {
  const std::uint16_t sign = bits.signExponent & kSignBit;
  const int exponent = bits.signExponent & kMaxExponent;
  const bool integerBit = (bits.significand & kIntegerBit) != 0;
  const Bits nan{static_cast<std::uint16_t>(sign | kMaxExponent), 0xC000'0000'0000'0000};
  if (exponent == kMaxExponent) return Extended(bits.significand == kIntegerBit ? bits : nan);
  if (exponent == 0 && integerBit)
    return Extended(Bits{static_cast<std::uint16_t>(sign | 1), bits.significand});
  if (exponent != 0 && !integerBit) return Extended(nan);
  return Extended(bits);
}

inline constexpr Extended kExtendedMax = Extended::FromBits({0x7FFE, ~std::uint64_t{0}});
inline constexpr Extended kExtendedMinNormal = Extended::FromBits({0x0001, Extended::kIntegerBit});
inline constexpr Extended kExtendedDenormMin = Extended::FromBits({0x0000, 1});
inline constexpr Extended kExtendedInfinity = Extended::FromBits({0x7FFF, Extended::kIntegerBit});
inline constexpr Extended kExtendedNaN = Extended::FromBits({0x7FFF, 0xC000'0000'0000'0000});

}  // namespace ixen
