/*
 * Computes powers of ten as correctly rounded 64-bit significands, using exact whole-number
 * arithmetic. Since 10^n is 5^n times 2^n, only the power of five needs work, and the power of two
 * goes straight into the exponent. Positive powers are cut down from the exact 5^n, negative ones
 * come from a long division by it, and both end in the same rounding step. The first request for a
 * nonnegative power builds that whole table, while negative powers are computed and kept one by
 * one.
 */
#include "console/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ixen {
namespace {

// A whole number as 32-bit words, least significant first, without leading zero words.
using BigInt = std::vector<std::uint32_t>;

constexpr int kWordBits = 32;
constexpr int kSignificandBits = 64;

// The sum cannot overflow: a full word times a full factor plus a 32-bit carry stays below 2^64.
// The factor must not be zero, or zero words would remain at the top.
void MultiplyBy(BigInt& number, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& word : number) {
    carry += static_cast<std::uint64_t>(word) * factor;
    word = static_cast<std::uint32_t>(carry);
    carry >>= kWordBits;
  }
  if (carry != 0) number.push_back(static_cast<std::uint32_t>(carry));
}

void ShiftLeftOne(BigInt& number) {
  std::uint32_t carry = 0;
  for (std::uint32_t& word : number) {
    const std::uint32_t out = word >> (kWordBits - 1);
    word = (word << 1) | carry;
    carry = out;
  }
  if (carry != 0) number.push_back(carry);
}

// Comparing sizes first is valid only because neither number has leading zero words.
bool AtLeast(const BigInt& a, const BigInt& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return true;
}

// a -= b, for a >= b.
void Subtract(BigInt& a, const BigInt& b) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t difference = static_cast<std::int64_t>(a[i]) - borrow;
    if (i < b.size()) difference -= b[i];
    borrow = difference < 0 ? 1 : 0;
    // Adding 2^32 after a borrow brings the word back into range: 0 - 1 - FFFFFFFFh is -2^32,
    // which becomes 0 with a borrow of 1.
    a[i] = static_cast<std::uint32_t>(difference + (borrow << kWordBits));
  }
  // Restores the form that AtLeast and BitLength rely on, and leaves zero as an empty vector,
  // which the division tests for.
  while (!a.empty() && a.back() == 0)
    a.pop_back();
}

int BitLength(const BigInt& number) {
  if (number.empty()) return 0;
  return static_cast<int>(number.size() - 1) * kWordBits + std::bit_width(number.back());
}

bool Bit(const BigInt& number, int index) {
  return ((number[index / kWordBits] >> (index % kWordBits)) & 1) != 0;
}

// Whether any bit below index is set.
bool AnyBitBelow(const BigInt& number, int index) {
  const int whole = index / kWordBits;
  for (int i = 0; i < whole; ++i) {
    if (number[i] != 0) return true;
  }
  // When index is a multiple of 32 the mask is zero, yet the word is still read, so index must lie
  // inside the number.
  const std::uint32_t mask = (std::uint32_t{1} << (index % kWordBits)) - 1;
  return (number[whole] & mask) != 0;
}

// Rounds significand * 2^exponent to nearest, ties to even, given the first dropped bit and
// whether anything below it was set.
PowerOfTenParts Rounded(std::uint64_t significand, int exponent, bool half, bool sticky) {
  if (half && (sticky || (significand & 1) != 0)) {
    // An all-ones significand wraps to 0, standing for 2^64, which is written as 2^63 with the
    // exponent one higher.
    if (++significand == 0) {
      significand = std::uint64_t{1} << (kSignificandBits - 1);
      ++exponent;
    }
  }
  return {significand, exponent};
}

// number * 2^exponent, rounded to a 64-bit significand; number is odd and above zero.
PowerOfTenParts Nearest(const BigInt& number, int exponent) {
  const int length = BitLength(number);
  const int dropped = std::max(length - kSignificandBits, 0);
  std::uint64_t significand = 0;
  for (int i = length - 1; i >= dropped; --i)
    significand = (significand << 1) | (Bit(number, i) ? 1 : 0);
  // Moves the top bit to bit 63 and lowers the exponent to match: for 5 with exponent 1, the shift
  // is 61 and the exponent becomes -60, still 10.
  significand <<= kSignificandBits - (length - dropped);
  exponent += dropped - (kSignificandBits - (length - dropped));
  // Nothing was cut, so the result is exact; going on would ask for bit -1.
  if (dropped == 0) return {significand, exponent};
  return Rounded(significand, exponent, Bit(number, dropped - 1), AnyBitBelow(number, dropped - 1));
}

// 2^-n / 5^n by long division: after the leading bit, 64 quotient bits, one more for
// rounding, and the remainder for the sticky bit.
PowerOfTenParts NearestReciprocal(const BigInt& fivePower, int n) {
  const int length = BitLength(fivePower);
  // Starts at 2^(length - 1), which is below 5^n for n of 1 or more. The first doubling then
  // passes 5^n, so the first quotient bit is 1 and becomes the significand's top bit. For n = 1, 4
  // doubles to 8, giving a 1 and remainder 3.
  BigInt remainder(static_cast<std::size_t>((length - 1) / kWordBits + 1), 0);
  remainder.back() = std::uint32_t{1} << ((length - 1) % kWordBits);
  std::uint64_t significand = 0;
  bool half = false;
  for (int step = 0; step <= kSignificandBits; ++step) {
    ShiftLeftOne(remainder);
    const bool one = AtLeast(remainder, fivePower);
    // The remainder stays below the divisor, so after each doubling one subtraction is enough.
    if (one) Subtract(remainder, fivePower);
    if (step < kSignificandBits) {
      significand = (significand << 1) | (one ? 1 : 0);
    } else {
      half = one;
    }
  }
  // significand = floor(2^(length + 63) / 5^n)
  return Rounded(significand, -(length + kSignificandBits - 1) - n, half, !remainder.empty());
}

BigInt FivePower(int n) {
  constexpr int kChunk = 13;  // 5^13 is the largest power of five in a word
  constexpr std::uint32_t kFiveToTheChunk = 1220703125;
  BigInt number{1};
  for (; n >= kChunk; n -= kChunk)
    MultiplyBy(number, kFiveToTheChunk);
  for (; n > 0; --n)
    MultiplyBy(number, 5);
  return number;
}

const std::vector<PowerOfTenParts>& PositivePowers() {
  static const std::vector<PowerOfTenParts> table = [] {
    std::vector<PowerOfTenParts> powers;
    BigInt fivePower{1};
    for (int n = 0; n <= kMaxPowerOfTen; ++n) {
      // Each power of five is built from the one before, and n serves as the exponent because 10^n
      // = 5^n * 2^n.
      powers.push_back(Nearest(fivePower, n));
      MultiplyBy(fivePower, 5);
    }
    return powers;
  }();
  return table;
}

PowerOfTenParts NegativePower(int n) {
  static std::array<std::optional<PowerOfTenParts>, kMaxPowerOfTen + 1> cache;
  std::optional<PowerOfTenParts>& entry = cache[static_cast<std::size_t>(n)];
  // An entry costs a fresh 5^n and a long division, so it is worked out on first use only.
  if (!entry) entry = NearestReciprocal(FivePower(n), n);
  return *entry;
}

}  // namespace

PowerOfTenParts PowerOfTenNear(int n) {
  // Checked before n is negated or used as an index, as neither lookup checks its own range.
  if (n < -kMaxPowerOfTen || n > kMaxPowerOfTen) throw std::out_of_range("power of ten");
  if (n >= 0) return PositivePowers()[static_cast<std::size_t>(n)];
  return NegativePower(-n);
}

long double PowerOfTen(int n) {
  // Tighter than the limit above: larger powers have parts but no finite extended value.
  if (n < 0 || n > kMaxFinitePowerOfTen) throw std::out_of_range("power of ten");
  const PowerOfTenParts parts = PowerOfTenNear(n);
  return std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
}

}  // namespace ixen
