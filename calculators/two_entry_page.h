#pragma once

#include <string_view>

#include "calculators/calculator_page.h"
#include "screen/cues.h"
#include "values/checked_math.h"

// What the Ohm's law and power law pages share: two entries, one operation on them, one result
// line with six decimals, then an empty line, the cue and the closing line.
namespace ixen::two_entry {

inline constexpr std::string_view kTimesUnderline =
    "                 ========================         ";

inline constexpr Input kCurrent{"      Input the current in amps:  ", Quantity::Current};
inline constexpr Input kVoltage{"      Input the voltage in volts:  ", Quantity::Voltage};

inline constexpr std::string_view kVoltageLabel = "      The voltage is ";
inline constexpr std::string_view kCurrentLabel = "      The current is ";

inline Checked Product(std::span<const Extended> entries, const Checked&) {
  return Multiply(entries[0], entries[1]);
}
inline Checked Quotient(std::span<const Extended> entries, const Checked&) {
  return Divide(entries[0], entries[1]);
}

inline constexpr std::string_view kEmptyLine[] = {""};

// One two-entry calculator: what sets its page apart from the others of its kind.
struct TwoEntry {
  int colour;
  std::string_view title;
  std::string_view underline;
  Input first;
  Input second;
  ResultRule result;
};

// The result line: its label, its formula as the docs write it, the operation and the unit,
// with six decimals and the unit's name after the number.
constexpr ResultRule Result(std::string_view label, std::string_view equation,
                            decltype(ResultRule::formula) formula, Quantity unit) {
  return {label, equation, formula, 6, unit, true};
}

constexpr Calculator Page(const TwoEntry& page) {
  return {
      .colour = page.colour,
      .title = page.title,
      .underlineColour = page.colour,
      .underline = page.underline,
      .emptyLinesAfterUnderline = 0,
      .note = "             Note:  Menus are disabled during data entry.",
      .calculation = {.inputs = {page.first, page.second},
                      .inputCount = 2,
                      .rules = {page.result},
                      .ruleCount = 1},
      .beforeResults = {},
      .afterResults = kEmptyLine,
      .cue = OneToneCue,
      .closing = {.emptyLines = 0,
                  .colour = kBrown,
                  .text = "      Menus now enabled.",
                  .finalColour = kLightGrey},
  };
}

}  // namespace ixen::two_entry
