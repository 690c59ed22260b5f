#include "calculators/constants.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace ixen {
namespace {

__extension__ typedef __int128 Int128;

// Whether `value` is the extended value nearest numerator / 10^decimals, checked exactly in
// integers: value = significand * 2^(exponent - 64) lies within half a unit in the last place,
// that is |significand * 10^decimals - numerator * 2^(64 - exponent)| < 10^decimals / 2.
bool IsNearestExtended(Extended value, std::int64_t numerator, int decimals) {
  const int exponent = value.BinaryExponent() + 1;
  const std::uint64_t significand = value.ToBits().significand;
  Int128 scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  const Int128 difference = static_cast<Int128>(significand) * scale -
                            (static_cast<Int128>(numerator) << (64 - exponent));
  return 2 * (difference < 0 ? -difference : difference) < scale;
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
