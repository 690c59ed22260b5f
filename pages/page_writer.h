#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/colours.h"

namespace ixen {

// The two lines that recur on the pages: one space and 68 hyphens, and 69 spaces.
inline constexpr std::string_view kDashLine =
    " --------------------------------------------------------------------";
inline constexpr std::string_view kBlankLine =
    "                                                                     ";
static_assert(kDashLine.size() == 69 && kBlankLine.size() == 69);

// One step of a page: a change of foreground, a text with or without a line end, or the
// program version in its 4-character field.
struct PageStep {
  enum class Kind { kColour, kLine, kText, kVersion };
  Kind kind;
  std::string_view text;
  int colour;
};

constexpr PageStep Colour(int colour) {
  return {PageStep::Kind::kColour, {}, colour};
}
constexpr PageStep Line(std::string_view text) {
  return {PageStep::Kind::kLine, text, 0};
}
constexpr PageStep Text(std::string_view text) {
  return {PageStep::Kind::kText, text, 0};
}
constexpr PageStep Version() {
  return {PageStep::Kind::kVersion, {}, 0};
}

// The steps of several parts, one after the other, as one page.
template <std::size_t... Sizes>
constexpr std::array<PageStep, (Sizes + ...)> Joined(const std::array<PageStep, Sizes>&... parts) {
  std::array<PageStep, (Sizes + ...)> steps{};
  std::size_t next = 0;
  ((std::copy(parts.begin(), parts.end(), steps.begin() + next), next += Sizes), ...);
  return steps;
}

// Opens a page in `colour`, then writes its steps in order.
void WritePage(int colour, std::span<const PageStep> steps);

}  // namespace ixen
