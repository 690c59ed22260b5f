#include "calculators/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace ixen {
namespace {

__extension__ typedef __int128 Int128;

// Whether `value` is the extended value nearest numerator / 10^decimals, checked exactly in
// integers: value = significand * 2^(exponent - 64) lies within half a unit in the last place,
// that is |significand * 10^decimals - numerator * 2^(64 - exponent)| < 10^decimals / 2.
bool IsNearestExtended(long double value, std::int64_t numerator, int decimals) {
  int exponent = 0;
  const long double fraction = std::frexp(value, &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  Int128 scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  const Int128 difference = static_cast<Int128>(significand) * scale -
                            (static_cast<Int128>(numerator) << (64 - exponent));
  return 2 * (difference < 0 ? -difference : difference) < scale;
}

TEST(ConstantsTest, AreTheExtendedValuesNearestTheirDecimals) {
  EXPECT_TRUE(IsNearestExtended(kPeakPerRms, 1414, 3));
  EXPECT_TRUE(IsNearestExtended(kTwoPi, 62831853088, 10));
}

// The check itself tells the nearest value from its neighbours and from the double.
TEST(ConstantsTest, TheNearestCheckRejectsOtherValues) {
  const std::vector<long double> others = {std::nextafter(kPeakPerRms, 2.0L),
                                           std::nextafter(kPeakPerRms, 1.0L), 1.414};
  for (const long double other : others) {
    EXPECT_FALSE(IsNearestExtended(other, 1414, 3)) << static_cast<double>(other);
  }
  EXPECT_FALSE(IsNearestExtended(std::nextafter(kTwoPi, 8.0L), 62831853088, 10));
}

}  // namespace
}  // namespace ixen
