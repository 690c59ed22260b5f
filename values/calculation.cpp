/*
 * Runs the rules in order, each formula receiving all entries and the previous line's result, even
 * a fault.
 */
#include "values/calculation.h"

namespace ixen {

Results Calculation::Compute(std::span<const Extended> entries) const {
  Results results;
  Checked previous = Extended{};
  for (const ResultRule& rule : Rules()) {
    previous = rule.formula(entries, previous);
    results.lines[results.count++] = {&rule, previous};
  }
  return results;
}

}  // namespace ixen
