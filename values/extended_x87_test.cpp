// Extended against the x87 unit, bit for bit. Only where long double is the x87 80-bit type:
// there the hardware (64-bit precision, round to nearest, as Linux sets it up) is the reference.
#include <cfloat>
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "values/extended.h"

// Draws per kind of operation; the sanitizer build takes fewer.
#ifndef IXEN_DIFFERENTIAL_DRAWS
#define IXEN_DIFFERENTIAL_DRAWS 1000000
#endif

namespace ixen {
namespace {

constexpr int kDraws = IXEN_DIFFERENTIAL_DRAWS;
constexpr int kTop = Extended::kMaxExponent - 1;  // the largest biased exponent of a finite value
constexpr int kHalfDenormMin = -16446;            // half the smallest denormal is 2^kHalfDenormMin

long double Hardware(Extended x) {
  const Extended::Bits bits = x.ToBits();
  long double value = 0;
  std::memcpy(&value, &bits.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.signExponent, 2);
  return value;
}

Extended Software(long double value) {
  Extended::Bits bits;
  std::memcpy(&bits.significand, &value, 8);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
  return Extended::FromBits(bits);
}

// The same bits, or both NaN: NaN payloads and signs differ between the two and are not
// compared.
bool Same(Extended software, long double hardware) {
  if (std::isnan(hardware)) return software.IsNaN();
  return software.ToBits() == Software(hardware).ToBits();
}

enum class Kind { Add, Subtract, Multiply, Divide, Root };

// The same operation on the type under test and on the hardware's reference.
template <typename Value>
Value Compute(Kind kind, Value a, Value b) {
  switch (kind) {
    case Kind::Add:
      return a + b;
    case Kind::Subtract:
      return a - b;
    case Kind::Multiply:
      return a * b;
    case Kind::Divide:
      return a / b;
    case Kind::Root:
      break;
  }
  if constexpr (std::is_same_v<Value, long double>) {
    return std::sqrt(a);
  } else {
    return Sqrt(a);
  }
}

std::string Describe(Kind kind, Extended a, Extended b) {
  const auto hex = [](Extended x) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.ToBits().signExponent,
                  static_cast<unsigned long long>(x.ToBits().significand));
    return std::string(text);
  };
  return "kind " + std::to_string(static_cast<int>(kind)) + ", " + hex(a) + " and " + hex(b);
}

// Operands drawn so that results cover the whole range, denormals, overflow and underflow,
// exact and halfway cases, and cancellation.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : random_(seed) {}

  // The value significand * 2^(exponent - 63) for an unbiased exponent, as a denormal or zero
  // below the normal range (the bits shifted out are dropped) and infinite above it.
  static Extended Make(bool negative, int exponent, std::uint64_t significand) {
    const int biased = exponent + Extended::kBias;
    const std::uint16_t sign = negative ? Extended::kSignBit : 0;
    if (biased > kTop) return negative ? -kExtendedInfinity : kExtendedInfinity;
    if (biased >= 1)
      return Extended::FromBits({static_cast<std::uint16_t>(sign | biased), significand});
    const int shift = 1 - biased;
    return Extended::FromBits({sign, shift < 64 ? significand >> shift : 0});
  }

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  bool Coin() { return (random_() & 1) != 0; }

  // A significand with its integer bit: full, or with a random count of low zero bits (so that
  // sums and products are often exact or halfway), or all ones.
  std::uint64_t Significand() {
    const std::uint64_t bits = random_() | Extended::kIntegerBit;
    switch (Below(4)) {
      case 0:
        return bits & (~std::uint64_t{0} << Below(64));
      case 1:
        return Below(8) == 0 ? ~std::uint64_t{0} : bits;
      default:
        return bits;
    }
  }

  // An unbiased exponent: anywhere, near the denormals, near overflow or near 1.
  int Exponent() {
    switch (Below(4)) {
      case 0:
        return Below(kTop + 70) - Extended::kBias - 64;
      case 1:
        return 1 - Extended::kBias - Below(70) + 4;
      case 2:
        return kTop - Extended::kBias - Below(70);
      default:
        return Below(140) - 70;
    }
  }

  Extended Operand() { return Make(Coin(), Exponent(), Significand()); }

  // A second operand whose exponent puts the result where an exponent draw says: for a
  // product e(a) + e(b), for a quotient e(a) - e(b). For a sum, one near a, or one that
  // nearly cancels or doubles it: a with some low bits changed and either sign.
  Extended Partner(Kind kind, Extended a) {
    if (Below(3) == 0 || !a.IsNormal()) return Operand();
    const int target = Exponent();
    const int exponent = a.BinaryExponent();
    switch (kind) {
      case Kind::Multiply:
        return Make(Coin(), target - exponent, Significand());
      case Kind::Divide:
        return Make(Coin(), exponent - target, Significand());
      default:
        break;
    }
    if (Coin())
      return Make(Coin(), exponent + (Coin() ? Below(8) - 4 : Below(140) - 70), Significand());
    const std::uint64_t changed = a.ToBits().significand ^ (random_() >> (1 + Below(63)));
    return Make(Coin(), exponent, changed);
  }

  // A pair whose exact result lies halfway between two neighbours. Sum: a plus an odd multiple
  // of half its last place. Product: odd significands of 33 and 32 bits whose product has 65.
  // Quotient: an odd multiple of half the smallest denormal, divided by a power of two.
  std::pair<Extended, Extended> Halfway(Kind kind) {
    const bool negative = Coin();
    const std::uint64_t odd = (random_() | 1) & 0xFFFFF;
    const int width = std::bit_width(odd);
    const std::uint64_t oddSignificand = odd << (64 - width);
    switch (kind) {
      case Kind::Add:
      case Kind::Subtract: {
        // a's last place is 2^(exponent - 63); b is odd times 2^(exponent - 64).
        const int exponent = Below(kTop - 66) + 67 - Extended::kBias;
        return {Make(negative, exponent, Significand()),
                Make(Coin(), exponent - 65 + width, oddSignificand)};
      }
      case Kind::Multiply: {
        const std::uint64_t x =
            (random_() >> 31) | (std::uint64_t{3} << 31) | 1;  // 33 bits, from 1.5 * 2^32
        const std::uint64_t y =
            (random_() >> 32) | (std::uint64_t{3} << 30) | 1;  // 32 bits, from 1.5 * 2^31
        const int half = Below(200) - 100;
        return {Make(negative, half, x << 31), Make(Coin(), -half, y << 32)};
      }
      default: {
        // odd times 2^(kHalfDenormMin + scale), divided by 2^scale.
        const int scale = 1 + Below(kTop - Extended::kBias);
        return {Make(negative, kHalfDenormMin - 1 + width + scale, oddSignificand),
                Make(Coin(), scale, Extended::kIntegerBit)};
      }
    }
  }

 private:
  std::mt19937_64 random_;
};

// What the draws of one kind met, by the hardware's results.
struct Tally {
  int halfway = 0;
  int denormal = 0;  // an operand or the result
  int overflow = 0;
  int underflow = 0;     // nonzero operands, zero result
  int cancellation = 0;  // a sum far below both operands
  int mismatches = 0;
};

Tally Compare(Kind kind, Draw& draw) {
  Tally tally;
  for (int i = 0; i < kDraws; ++i) {
    const bool halfway = kind != Kind::Root && draw.Below(8) == 0;
    Extended a = draw.Operand();
    Extended b = draw.Partner(kind, a);
    if (halfway) std::tie(a, b) = draw.Halfway(kind);
    if (kind == Kind::Root) a = a.Magnitude();
    const Extended software = Compute(kind, a, b);
    const long double hardware = Compute(kind, Hardware(a), Hardware(b));
    if (!Same(software, hardware) && ++tally.mismatches <= 5) {
      ADD_FAILURE() << Describe(kind, a, b) << ": " << software << " instead of " << hardware;
    }
    tally.halfway += halfway ? 1 : 0;
    const bool denormal = std::fpclassify(hardware) == FP_SUBNORMAL ||
                          (!a.IsNormal() && !a.IsZero() && std::isfinite(Hardware(a)));
    tally.denormal += denormal ? 1 : 0;
    tally.overflow += std::isinf(hardware) && !a.IsInfinite() && !b.IsInfinite() ? 1 : 0;
    tally.underflow +=
        hardware == 0 && !a.IsZero() && !b.IsZero() && kind != Kind::Subtract && kind != Kind::Add
            ? 1
            : 0;
    const bool sum = kind == Kind::Add || kind == Kind::Subtract;
    tally.cancellation += sum && a.IsNormal() && std::isfinite(hardware) &&
                                  std::ilogb(hardware) < a.BinaryExponent() - 32 &&
                                  std::ilogb(hardware) < std::ilogb(Hardware(b)) - 32
                              ? 1
                              : 0;
  }
  return tally;
}

TEST(ExtendedAgainstX87, RandomOperationsOfEachKindGiveTheSameBits) {
  struct Case {
    Kind kind;
    const char* name;
  };
  const Case cases[] = {{Kind::Add, "add"},
                        {Kind::Subtract, "subtract"},
                        {Kind::Multiply, "multiply"},
                        {Kind::Divide, "divide"},
                        {Kind::Root, "square root"}};
  Draw draw(20261220);
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const Tally tally = Compare(c.kind, draw);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf(
        "%-11s %d draws in %.2f s: %d halfway, %d denormal, %d overflow, %d underflow, %d "
        "cancellation\n",
        c.name, kDraws, took.count(), tally.halfway, tally.denormal, tally.overflow,
        tally.underflow, tally.cancellation);
    EXPECT_EQ(tally.mismatches, 0) << c.name;
    // The draws reach what they are meant to reach (the seed is fixed, so the counts are too).
    const int some = kDraws / 5000;
    EXPECT_GT(tally.denormal, some) << c.name;
    if (c.kind == Kind::Root) continue;
    EXPECT_GT(tally.halfway, some) << c.name;
    EXPECT_GT(tally.overflow, some) << c.name;
    const bool sum = c.kind == Kind::Add || c.kind == Kind::Subtract;
    EXPECT_GT(sum ? tally.cancellation : tally.underflow, some) << c.name;
  }
}

TEST(ExtendedAgainstX87, SpecialOperandsGiveTheSameBits) {
  const Extended largestDenormal = NextAfter(kExtendedMinNormal, 0);
  std::vector<Extended> specials = {0,
                                    kExtendedInfinity,
                                    kExtendedMax,
                                    kExtendedDenormMin,
                                    kExtendedMinNormal,
                                    largestDenormal,
                                    1,
                                    3,
                                    kExtendedNaN};
  for (std::size_t i = 0, count = specials.size(); i < count; ++i)
    specials.push_back(-specials[i]);
  for (const Extended a : specials) {
    for (const Kind kind : {Kind::Add, Kind::Subtract, Kind::Multiply, Kind::Divide, Kind::Root}) {
      for (const Extended b : specials) {
        EXPECT_TRUE(Same(Compute(kind, a, b), Compute(kind, Hardware(a), Hardware(b))))
            << Describe(kind, a, b);
      }
    }
  }
}

// The bit pattern means the same on both sides, and so do the comparisons.
TEST(ExtendedAgainstX87, BitPatternsAndComparisonsAgree) {
  Draw draw(7);
  for (int i = 0; i < 100000; ++i) {
    const Extended a = draw.Operand();
    const Extended b = draw.Coin() ? draw.Operand() : a;
    const long double x = Hardware(a);
    const long double y = Hardware(b);
    ASSERT_EQ(a == b, x == y) << Describe(Kind::Add, a, b);
    ASSERT_EQ(a < b, x < y) << Describe(Kind::Add, a, b);
    ASSERT_EQ(a.SignBit(), std::signbit(x)) << Describe(Kind::Add, a, b);
  }
  EXPECT_EQ(Software(1.414L).ToBits(), (1.414_ext).ToBits());
  EXPECT_EQ(Software(-0.0L).ToBits(), (-Extended{0}).ToBits());
  EXPECT_EQ(Software(-123456789.0L).ToBits(), Extended{-123456789}.ToBits());
}

// The C library reads decimal text correctly rounded, so it checks every power of ten the
// number reader and the formatter can meet inside the range, the denormal ones included.
TEST(ExtendedAgainstX87, PowersOfTenAreTheNearestValues) {
  for (int n = -4951; n <= 4932; ++n) {
    const long double reference = std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
    ASSERT_TRUE(Same(Extended::PowerOfTen(n), reference)) << "10^" << n;
  }
}

}  // namespace
}  // namespace ixen

#endif
