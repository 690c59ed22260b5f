/*
 * Does arithmetic that carries faults as values. Each operation hands back an operand's fault
 * before calculating, so a chain keeps its first cause. Products and quotients then pass one
 * overflow check.
 */
#include "values/checked_math.h"

namespace ixen {
namespace {

// The first fault of the two operands, if any.
Fault FirstFault(const Checked& left, const Checked& right) {
  return left.fault != Fault::None ? left.fault : right.fault;
}

// Finite operands give an infinite result only by overflow.
Checked InRange(Extended result) {
  if (result.IsInfinite()) return Fault::OutOfRange;
  return result;
}

}  // namespace

Checked Multiply(const Checked& left, const Checked& right) {
  if (const Fault fault = FirstFault(left, right); fault != Fault::None) return fault;
  return InRange(left.value * right.value);
}

Checked Divide(const Checked& dividend, const Checked& divisor) {
  if (const Fault fault = FirstFault(dividend, divisor); fault != Fault::None) return fault;
  // Must come before the division: a zero divisor would give infinity, which InRange reports as
  // OutOfRange, or NaN for 0 / 0, which is not infinite.
  if (divisor.value.IsZero()) {
    return dividend.value.IsZero() ? Fault::ZeroByZero : Fault::DivisionByZero;
  }
  return InRange(dividend.value / divisor.value);
}

Checked SquareRoot(const Checked& operand) {
  if (operand.fault != Fault::None) return operand;
  // -0 is not below zero: its root is -0.
  if (operand.value < 0) return Fault::NegativeRoot;
  // Needs no InRange: the root of a finite number never exceeds the larger of that number and 1.
  return Sqrt(operand.value);
}

std::string_view FaultText(Fault fault) {
  switch (fault) {
    case Fault::DivisionByZero:
      return "infinite (division by zero)";
    case Fault::ZeroByZero:
      return "undefined (zero divided by zero)";
    case Fault::NegativeRoot:
      return "not real (L times C is negative)";
    case Fault::OutOfRange:
      return "out of range";
    case Fault::None:
      break;
  }
  return {};
}

}  // namespace ixen
