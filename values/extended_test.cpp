#include "values/extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

namespace ixen {
namespace {

using Bits = Extended::Bits;

constexpr std::uint64_t kOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTop = Extended::kIntegerBit;

Extended Of(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended::FromBits({signExponent, significand});
}

void ExpectBits(Extended value, Bits bits) {
  EXPECT_EQ(value.ToBits().signExponent, bits.signExponent) << value;
  EXPECT_EQ(value.ToBits().significand, bits.significand) << value;
}

// Every pattern reads as a value: the canonical ones as they are, the others as the x87 unit
// reads them.
TEST(Extended, ReadsEveryBitPattern) {
  struct Case {
    Bits pattern;
    Bits value;
  };
  const Bits nan{0x7FFF, 0xC000'0000'0000'0000};
  const Case cases[] = {
      {{0x3FFF, kTop}, {0x3FFF, kTop}},          // 1
      {{0xBFFF, kTop | 1}, {0xBFFF, kTop | 1}},  // -(1 + 2^-63)
      {{0x0000, 1}, {0x0000, 1}},                // smallest denormal
      {{0x8000, 0}, {0x8000, 0}},                // -0
      {{0x7FFF, kTop}, {0x7FFF, kTop}},          // infinity
      {{0x0000, kTop | 5}, {0x0001, kTop | 5}},  // pseudo-denormal: a normal value
      {{0x3FFF, 0x4000'0000'0000'0000}, nan},    // unnormal
      {{0x4000, 0}, nan},                        // pseudo-zero
      {{0x7FFF, 0}, nan},                        // pseudo-infinity
      {{0x7FFF, 0x4000'0000'0000'0001}, nan},    // pseudo-NaN
      {{0xFFFF, 0xC000'0000'0000'1234}, {0xFFFF, nan.significand}},  // payload dropped
  };
  for (const Case& c : cases)
    ExpectBits(Extended::FromBits(c.pattern), c.value);
  EXPECT_TRUE(Of(0x3FFF, 0x4000'0000'0000'0000).IsNaN());
  EXPECT_TRUE(Of(0x0000, kTop).IsNormal());
  EXPECT_EQ(Of(0x0000, kTop), kExtendedMinNormal);
}

TEST(Extended, HoldsWholeNumbersAndDecimalsExactlyOrNearest) {
  ExpectBits(Extended{-123456789}, {0xC019, 0xEB79A2A000000000});
  ExpectBits(Extended{-2147483647 - 1}, {0xC01E, kTop});
  ExpectBits(Extended{0}, {0, 0});
  ExpectBits(1.414_ext, {0x3FFF, 0xB4FDF3B645A1CAC1});
  ExpectBits(6.2831853088_ext, {0x4001, 0xC90FDAA3001DFDAF});
  ExpectBits(2.15_ext, {0x4000, 0x899999999999999A});
  ExpectBits(Extended::PowerOfTen(27), {0x4058, 0xCECB8F27F4200F3A});
  ExpectBits(Extended::PowerOfTen(-4950), {0x0000, 3});  // 2.74 times the smallest denormal
}

// Each operation rounds once, to nearest with ties to even, in the normal and the denormal
// range alike; beyond the largest value it gives infinity.
TEST(Extended, RoundsEachOperationOnceToNearestEven) {
  const Extended one = 1;
  const Extended halfUlp = Of(0x3FFF - 64, kTop);  // 2^-64, half the last place of 1
  const Extended denormMin = kExtendedDenormMin;
  struct Case {
    Extended result;
    Bits bits;
  };
  const Case cases[] = {
      {Sqrt(2), {0x3FFF, 0xB504F333F9DE6484}},
      {one / 3, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
      {one + halfUlp, {0x3FFF, kTop}},                       // tie, down to even
      {Of(0x3FFF, kTop | 1) + halfUlp, {0x3FFF, kTop | 2}},  // tie, up to even
      {denormMin / 2, {0x0000, 0}},                          // tie, down to zero
      {denormMin * 3 / 2, {0x0000, 2}},                      // tie, up to even
      {Of(0x0000, 3) / 4, {0x0000, 1}},                      // 0.75 of the smallest denormal
      {kExtendedMinNormal - denormMin, {0x0000, kTop - 1}},
      {kExtendedMax * 2, {0x7FFF, kTop}},
      {-kExtendedMax - kExtendedMax, {0xFFFF, kTop}},
      {NextAfter(kExtendedMax, kExtendedInfinity), {0x7FFF, kTop}},
      {one - one, {0x0000, 0}},
      {Sqrt(-Extended{0}), {0x8000, 0}},
  };
  for (const Case& c : cases)
    ExpectBits(c.result, c.bits);
  EXPECT_TRUE((Extended{0} / 0).IsNaN());
  EXPECT_TRUE(Sqrt(-1).IsNaN());
  EXPECT_TRUE((kExtendedInfinity - kExtendedInfinity).IsNaN());
}

// The powers of ten are kept from one call to the next, near 1 and far from it alike; a change
// of rounding gives new ones. 10^-1 and 10^-4600 are inexact, so each rounding has its own; ten
// times 10^-1 lands on either side of 1, and so does 10^-4600 times the extended value just
// below 10^4600.
TEST(Extended, KeptPowersOfTenFollowTheRounding) {
  const Extended below = Extended::FromBits({0x7BAF, 0xE9D12BDA62535426});
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first use" : "kept powers");
    SetRounding(Rounding::NearestEven);
    ExpectBits(Extended::PowerOfTen(-1), {0x3FFB, 0xCCCCCCCCCCCCCCCD});
    EXPECT_EQ(ScaledToWhole(10, -1), 1U);
    ExpectBits(Extended::PowerOfTen(-4600), {0x044E, 0x8C24CC4E867EB52A});
    ExpectBits(Extended::PowerOfTen(4600), below.ToBits());
    EXPECT_EQ(ScaledToWhole(below, -4600), 1U);
    SetRounding(Rounding::TowardZero);
    ExpectBits(Extended::PowerOfTen(-1), {0x3FFB, 0xCCCCCCCCCCCCCCCC});
    EXPECT_EQ(ScaledToWhole(10, -1), 0U);
    ExpectBits(Extended::PowerOfTen(-4600), {0x044E, 0x8C24CC4E867EB529});
    EXPECT_EQ(ScaledToWhole(below, -4600), 0U);
  }
  SetRounding(Rounding::NearestEven);
}

TEST(Extended, ComparesLikeNumbers) {
  EXPECT_EQ(Extended{0}, -Extended{0});
  EXPECT_LT(kExtendedDenormMin, kExtendedMinNormal);
  EXPECT_LT(-kExtendedInfinity, -kExtendedMax);
  EXPECT_GT(Extended{3}, 2.999_ext);
  EXPECT_FALSE(kExtendedNaN == kExtendedNaN);
  EXPECT_EQ(kExtendedNaN <=> Extended{1}, std::partial_ordering::unordered);
}

// Equal values, zeros of either sign among them, are neither greater nor less; NaN is neither.
TEST(Extended, EqualValuesAreNotGreaterAndAreAtMost) {
  const struct {
    Extended left, right;
  } kEqual[] = {{Extended{2}, Extended{2}},
                {-1.5_ext, -1.5_ext},
                {Extended{0}, -Extended{0}},
                {kExtendedDenormMin, kExtendedDenormMin},
                {kExtendedInfinity, kExtendedInfinity}};
  for (const auto& c : kEqual) {
    EXPECT_FALSE(c.left > c.right) << c.left << " > " << c.right;
    EXPECT_TRUE(c.left <= c.right) << c.left << " <= " << c.right;
    EXPECT_TRUE(c.left >= c.right) << c.left << " >= " << c.right;
    EXPECT_FALSE(c.left < c.right) << c.left << " < " << c.right;
  }
  EXPECT_FALSE(kExtendedNaN > Extended{1});
  EXPECT_FALSE(kExtendedNaN <= Extended{1});
  EXPECT_FALSE(Extended{1} <= kExtendedNaN);
}

// Negation flips the sign and nothing else, from negative to positive as well.
TEST(Extended, NegatingANegativeValueGivesItsMagnitude) {
  for (const Extended value :
       {-3.25_ext, -kExtendedDenormMin, -kExtendedMax, -kExtendedInfinity, -Extended{0}}) {
    const Extended negated = -value;
    EXPECT_FALSE(negated.ToBits().signExponent & 0x8000) << value;
    ExpectBits(negated, value.Magnitude().ToBits());
    ExpectBits(-negated, value.ToBits());
  }
  EXPECT_EQ(-(-2.5_ext), 2.5_ext);
  EXPECT_GT(-(-2.5_ext), Extended{0});
}

// NextAfter walks the patterns in order, across the denormal boundary and into infinity.
TEST(Extended, NextAfterStepsToTheNeighbour) {
  struct Case {
    Extended from;
    Extended toward;
    Bits next;
  };
  const Case cases[] = {
      {0, 1, {0x0000, 1}},
      {0, -1, {0x8000, 1}},
      {kExtendedDenormMin, 0, {0x0000, 0}},
      {Of(0x0000, kTop - 1), 1, {0x0001, kTop}},
      {kExtendedMinNormal, 0, {0x0000, kTop - 1}},
      {1, 0, {0x3FFE, kOnes}},
      {1, 2, {0x3FFF, kTop | 1}},
      {Of(0x3FFE, kOnes), 1, {0x3FFF, kTop}},
      {-1, -2, {0xBFFF, kTop | 1}},
      {kExtendedInfinity, 0, {0x7FFE, kOnes}},
      {3, 3, {0x4000, 0xC000'0000'0000'0000}},
  };
  for (const Case& c : cases)
    ExpectBits(NextAfter(c.from, c.toward), c.next);
}

TEST(Extended, WritesTwentyOneDigits) {
  std::ostringstream out;
  out << Extended{1} / 3 << ' ' << -kExtendedInfinity;
  EXPECT_EQ(out.str(), "3.33333333333333333342e-01 -inf");
}

}  // namespace
}  // namespace ixen
