#pragma once

#include <cstdint>

namespace ixen {

// The extended value nearest the exact 10^n, written as significand * 2^exponent with the
// significand's top bit set. It is given also where 10^n lies outside the extended range, so
// that a value can be scaled by it in two exact steps.
struct PowerOfTenParts {
  std::uint64_t significand = 0;
  int exponent = 0;
};

// Every scaling the formatter and the number reader can need, from the smallest denormal
// to beyond the largest extended value.
inline constexpr int kMaxPowerOfTen = 4960;
// The largest n for which 10^n is a finite extended value.
inline constexpr int kMaxFinitePowerOfTen = 4932;

// For -kMaxPowerOfTen <= n <= kMaxPowerOfTen; rounded to nearest, ties to even, and cached.
PowerOfTenParts PowerOfTenNear(int n);
// The extended value nearest 10^n, for 0 <= n <= kMaxFinitePowerOfTen.
long double PowerOfTen(int n);

}  // namespace ixen
