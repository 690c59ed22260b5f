#pragma once

#include <span>
#include <string_view>

namespace ixen {

// Text colours used by the pages.
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightBlue = 9;
inline constexpr int kYellow = 14;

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

// Opens a page in `colour` through the page frame, then writes its steps in order.
void WritePage(int colour, std::span<const PageStep> steps);

}  // namespace ixen
