#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/calculation.h"
#include "values/checked_math.h"
#include "values/units.h"

namespace ixen {

// How a result's number is written: as the page's fixed field, with all 18 digits (-s), or
// from 1 to under 1000 with a prefix (-e).
enum class NumberForm : std::uint8_t { Fixed, Scientific, Engineering };

// A result as a result line writes it, on the page and on the command line.
struct ResultText {
  // "330.000000", right-aligned in the field; the fault's text for a fault.
  std::string number;
  // The engineering prefix's ASCII letter, "n", which the terse form writes after the number;
  // "" without a prefix.
  std::string_view letter;
  // " nanoamps.", " amps."; "" for a fault and for a unit the fixed field's line does not show.
  std::string_view unit;
};

// A result line's text after the number: " nanoamps." for the prefix 10^-9 and a current,
// " amps." for 10^0; the prefix is a multiple of 3 from 10^-15 to 10^12.
std::string_view UnitText(int prefix, Quantity quantity);

// The result as a number from 1 to under 1000 and its unit with the prefix's name: the digits
// of FormatEngineering, in a field of `width` as FormatFixed fills it. Zero, denormal values and
// values whose prefix would lie outside 10^-15 to 10^12 are written by FormatFixed, with the
// unit's own name.
ResultText FormatEngineeringResult(const Checked& result, int width, int decimals,
                                   Quantity quantity);

// The line's result in the form, with its rule's decimals and unit; the engineering form
// writes the unit on every line. The scientific form fills no field.
ResultText FormatResult(const ResultLine& line, int width, NumberForm form);

}  // namespace ixen
