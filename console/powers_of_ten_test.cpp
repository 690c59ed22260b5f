#include "console/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace ixen {
namespace {

// The C library's conversion rounds correctly, so it serves as the reference here.
long double Reference(int n) {
  return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
}

long double Value(PowerOfTenParts parts, int scale) {
  return std::ldexp(static_cast<long double>(parts.significand), parts.exponent + scale);
}

TEST(PowerOfTen, EveryFinitePositivePowerIsTheNearestValue) {
  for (int n = 0; n <= kMaxFinitePowerOfTen; ++n)
    ASSERT_EQ(PowerOfTen(n), Reference(n)) << "10^" << n;
}

TEST(PowerOfTen, NegativePowersAreTheNearestValue) {
  for (int n = 1; n <= 4931; ++n)
    ASSERT_EQ(Value(PowerOfTenNear(-n), 0), Reference(-n)) << "10^-" << n;
}

// Beyond the extended range the parts still carry the nearest significand: each reference
// is 10^n times 2^scale, an exact decimal within the range.
TEST(PowerOfTen, PartsHoldBeyondTheExtendedRange) {
  struct Case {
    int n;
    int scale;
    long double reference;
  };
  const Case cases[] = {
      {4949, -64, 542101086242752217003726400434970855712890625e4885L},
      {4960, -128,
       293873587705571876992184134305561419454666389193021880377187926569604314863681793212890625e4832L},
      {-4950, 64, 18446744073709551616e-4950L},
      {-4960, 128, 340282366920938463463374607431768211456e-4960L},
  };
  for (const Case& c : cases) {
    const PowerOfTenParts parts = PowerOfTenNear(c.n);
    EXPECT_EQ(Value(parts, c.scale), c.reference) << "10^" << c.n;
    EXPECT_NE(parts.significand >> 63, 0u) << "10^" << c.n;
  }
}

TEST(PowerOfTen, RefusesPowersOutsideItsTable) {
  EXPECT_THROW(PowerOfTen(-1), std::out_of_range);
  EXPECT_THROW(PowerOfTen(kMaxFinitePowerOfTen + 1), std::out_of_range);
  EXPECT_THROW(PowerOfTenNear(kMaxPowerOfTen + 1), std::out_of_range);
  EXPECT_THROW(PowerOfTenNear(-kMaxPowerOfTen - 1), std::out_of_range);
}

}  // namespace
}  // namespace ixen
