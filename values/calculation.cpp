#include "values/calculation.h"

namespace ixen {

Results Calculation::Compute(std::span<const Extended> entries) const {
  Results results;
  Checked previous = Extended{};
  for (const ResultRule& rule : std::span(rules.data(), ruleCount)) {
    previous = rule.formula(entries, previous);
    results.lines[results.count++] = {rule.label, previous, rule.decimals, rule.unit};
  }
  return results;
}

}  // namespace ixen
