#pragma once

#include <initializer_list>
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

// Opens a page in `colour`, then writes the steps of its parts in order.
void WritePage(int colour, std::initializer_list<std::span<const PageStep>> parts);

}  // namespace ixen
