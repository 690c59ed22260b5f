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

// One value a calculator asks for: the prompt its page writes and the quantity it must be.
struct Input {
  std::string_view prompt;
  Quantity quantity;
};

// One result line as the page writes it: the label, the result in its field with its
// decimals, then the unit text. Label and unit keep their spaces.
struct ResultLine {
  std::string_view label;
  Checked result = Extended{};
  int decimals = 0;
  std::string_view unit;
};

struct Results {
  std::array<ResultLine, kMaxResultLines> lines{};
  std::size_t count = 0;

  std::span<const ResultLine> Lines() const { return {lines.data(), count}; }
};

// How one result line is formed: from the entries in prompt order and the line before it.
struct ResultRule {
  std::string_view label;
  Checked (*formula)(std::span<const Extended> entries, const Checked& previous);
  int decimals;
  std::string_view unit;
};

// What a calculator asks for and computes, apart from its page: the page and the command line
// both compute through it.
struct Calculation {
  std::array<Input, kMaxInputs> inputs;
  std::size_t inputCount;
  std::array<ResultRule, kMaxResultLines> rules;
  std::size_t ruleCount;

  std::span<const Input> Inputs() const { return {inputs.data(), inputCount}; }
  // The result lines for the entries, one per rule and in order; `entries` holds one value per
  // input.
  Results Compute(std::span<const Extended> entries) const;
};

}  // namespace ixen
