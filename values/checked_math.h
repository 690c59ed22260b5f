#pragma once

#include <string_view>

#include "values/extended.h"

namespace ixen {

// Why a result could not be computed.
enum class Fault {
  None,
  DivisionByZero,  // a dividend that is not zero divided by zero
  ZeroByZero,      // zero divided by zero
  NegativeRoot,    // the square root of a negative number
  OutOfRange,      // beyond the largest extended value
};

// An extended value, or the fault that kept it from being computed. A fault passes on
// through every later operation.
struct Checked {
  // Both convert implicitly, so that entries and constants are operands and a fault can be
  // returned as it is.
  Checked(Extended v) : value(v) {}
  Checked(Fault f) : fault(f) {}

  Extended value;
  Fault fault = Fault::None;
};

// Each operation rounds once to the nearest extended value; the left operand comes first.
Checked Multiply(const Checked& left, const Checked& right);
Checked Divide(const Checked& dividend, const Checked& divisor);
Checked SquareRoot(const Checked& operand);

// What a result line shows in place of the number: "infinite (division by zero)".
std::string_view FaultText(Fault fault);

}  // namespace ixen
