#pragma once

#include <limits>

namespace ixen {

// Every value is an 80-bit extended real; refuse to build where long double is anything else.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Ixen needs long double to be the 80-bit extended type (64-bit significand)");

// Sets the x87 unit to a 64-bit significand and round to nearest: some systems start it
// at 53 bits, which would quietly turn every result into a double's.
void SetExtendedPrecision();
// The x87 control word's precision and rounding fields: true when they are 64 bits, nearest.
bool ExtendedPrecisionInEffect();

}  // namespace ixen
