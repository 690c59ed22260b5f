#include "values/constants.h"

#include <gtest/gtest.h>

#include <bit>
#include <compare>
#include <cstdint>
#include <vector>

namespace ixen {
namespace {

// An unsigned 128-bit integer in two 64-bit halves, with the few steps the check needs; 32-bit
// compilers have no 128-bit type.
struct Wide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  auto operator<=>(const Wide&) const = default;
};

// The full product of two 64-bit numbers, from their 32-bit halves.
Wide Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t mask = 0xFFFFFFFF;
  const std::uint64_t low = (a & mask) * (b & mask);
  const std::uint64_t middle1 = (a >> 32) * (b & mask);
  const std::uint64_t middle2 = (a & mask) * (b >> 32);
  const std::uint64_t carry = ((low >> 32) + (middle1 & mask) + (middle2 & mask)) >> 32;
  return {(a >> 32) * (b >> 32) + (middle1 >> 32) + (middle2 >> 32) + carry, a * b};
}

Wide ShiftLeft(std::uint64_t value, int bits) {
  if (bits == 0) return {0, value};
  return {bits >= 64 ? value << (bits - 64) : value >> (64 - bits), bits >= 64 ? 0 : value << bits};
}

// a - b, for a >= b.
Wide Subtract(Wide a, Wide b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// Whether `value` is the extended value nearest numerator / 10^decimals, checked exactly in
// integers: value = significand * 2^(exponent - 64) lies within half a unit in the last place,
// that is |significand * 10^decimals - numerator * 2^(64 - exponent)| < 10^decimals / 2. Both
// products take about 98 bits.
bool IsNearestExtended(Extended value, std::uint64_t numerator, int decimals) {
  const int exponent = value.BinaryExponent() + 1;
  const std::uint64_t significand = value.ToBits().significand;
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  const Wide scaled = Multiply(significand, scale);
  const Wide shifted = ShiftLeft(numerator, 64 - exponent);
  const Wide difference = scaled < shifted ? Subtract(shifted, scaled) : Subtract(scaled, shifted);
  // 2 * difference < scale, in integers.
  return difference.high == 0 && difference.low <= (scale - 1) / 2;
}

// The double nearest a decimal, held exactly as an extended value.
Extended FromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto exponent = static_cast<std::uint16_t>((bits >> 52) - 1023 + Extended::kBias);
  return Extended::FromBits({exponent, Extended::kIntegerBit | (bits << 11)});
}

TEST(ConstantsTest, AreTheExtendedValuesNearestTheirDecimals) {
  EXPECT_TRUE(IsNearestExtended(kPeakPerRms, 1414, 3));
  EXPECT_TRUE(IsNearestExtended(kTwoPi, 62831853088, 10));
}

// The check itself tells the nearest value from its neighbours and from the double.
TEST(ConstantsTest, TheNearestCheckRejectsOtherValues) {
  const std::vector<Extended> others = {NextAfter(kPeakPerRms, 2), NextAfter(kPeakPerRms, 1),
                                        FromDouble(1.414)};
  for (const Extended other : others) {
    EXPECT_FALSE(IsNearestExtended(other, 1414, 3)) << other;
  }
  EXPECT_FALSE(IsNearestExtended(NextAfter(kTwoPi, 8), 62831853088, 10));
}

}  // namespace
}  // namespace ixen
