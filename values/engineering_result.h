#pragma once

#include <string>
#include <string_view>

#include "values/checked_math.h"
#include "values/units.h"

namespace ixen {

// A result in engineering form, as a result line writes it.
struct EngineeringResult {
  // "330.000000", right-aligned in the field; the fault's text for a fault.
  std::string number;
  // The prefix's ASCII letter, "n", which the terse form writes after the number; "" without
  // a prefix.
  std::string_view letter;
  // " nanoamps."; " amps." without a prefix; "" for a fault.
  std::string_view unit;
};

// The result as a number from 1 to under 1000 and its unit with the prefix's name: the digits
// of FormatEngineering, in a field of `width` as FormatFixed fills it. Zero, denormal values and
// values whose prefix would lie outside 10^-15 to 10^12 are written by FormatFixed, with the
// unit's own name.
EngineeringResult FormatEngineeringResult(const Checked& result, int width, int decimals,
                                          Quantity quantity);

}  // namespace ixen
