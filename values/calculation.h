#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "values/checked_math.h"
#include "values/units.h"

namespace ixen {

inline constexpr std::size_t kMaxInputs = 2;
inline constexpr std::size_t kMaxResultLines = 2;

// One value a calculator asks for: the prompt its page writes, the quantity it must be and,
// at the AC conversions, its kind.
struct Input {
  std::string_view prompt;
  Quantity quantity;
  WaveKind kind = WaveKind::Any;
};

// How one result line is formed: from the entries in prompt order and the line before it.
// The unit is that of the result; the page writes its name after the number only where
// `unitShown` (the sine-wave and frequency lines show none).
struct ResultRule {
  std::string_view label;
  // The formula as the docs write it, each step in the order it is rounded: "V = I x R".
  std::string_view equation;
  Checked (*formula)(std::span<const Extended> entries, const Checked& previous);
  int decimals;
  Quantity unit;
  bool unitShown;
};

// One result line: its rule and what the rule gave.
struct ResultLine {
  const ResultRule* rule = nullptr;
  Checked result = Extended{};
};

struct Results {
  std::array<ResultLine, kMaxResultLines> lines{};
  std::size_t count = 0;

  std::span<const ResultLine> Lines() const { return {lines.data(), count}; }
};

// What a calculator asks for and computes, apart from its page: the page and the command line
// both compute through it.
struct Calculation {
  std::array<Input, kMaxInputs> inputs;
  std::size_t inputCount;
  std::array<ResultRule, kMaxResultLines> rules;
  std::size_t ruleCount;

  std::span<const Input> Inputs() const { return {inputs.data(), inputCount}; }
  std::span<const ResultRule> Rules() const { return {rules.data(), ruleCount}; }
  // The result lines for the entries, one per rule and in order; `entries` holds one value per
  // input.
  Results Compute(std::span<const Extended> entries) const;
};

}  // namespace ixen
