/*
 * Lowers the x87 precision on purpose, then checks both the control word and a real sum before and
 * after it is restored.
 */
#include <gtest/gtest.h>

#include "platform/extended.h"

namespace ixen {
namespace {

void SetDoublePrecision() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  word = static_cast<std::uint16_t>((word & ~0x0300) | 0x0200);
  asm volatile("fldcw %0" : : "m"(word));
}

// 1 + 2^-60 survives only with a 64-bit significand.
bool SumKeepsSixtyBits() {
  // Volatile keeps the compiler from working out the sum itself, where the control word would have
  // no effect.
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-60L;
  volatile long double sum = one + tiny;
  return sum != one;
}

TEST(ExtendedPrecision, RestoresSixtyFourBitsAfterADoubleSetting) {
  SetDoublePrecision();
  EXPECT_FALSE(ExtendedPrecisionInEffect());
  EXPECT_FALSE(SumKeepsSixtyBits());
  SetExtendedPrecision();
  EXPECT_TRUE(ExtendedPrecisionInEffect());
  EXPECT_TRUE(SumKeepsSixtyBits());
}

}  // namespace
}  // namespace ixen
