/*
 * Checks how the page frame changes a console in memory that starts out full of marker cells. A
 * test fills the screen, calls the function, then compares the whole screen with a rule giving the
 * expected cell at a column and row, so a stray write outside the window counts as well as a
 * missed cell inside it. Window, attribute and cursor are checked too, since the next writer
 * inherits them.
 */
#include "screen/page_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/bound_console_test.h"

namespace ixen {
namespace {

// Differs from a cleared cell in both character and attribute, so a cell left over and a cell
// blanked by mistake both show.
constexpr Cell kMarker{'#', Attribute(kBlue, kYellow)};

bool Inside(const TextWindow& window, int column, int row) {
  return column >= window.left && column <= window.right && row >= window.top &&
         row <= window.bottom;
}

// The screen after clearing `window` in `attr` over a screen full of markers.
std::function<Cell(int, int)> Cleared(const TextWindow& window, std::uint8_t attr) {
  // Captures by value: the window passed in is often a temporary, and the returned function must
  // not refer to it.
  return [=](int column, int row) {
    return Inside(window, column, row) ? Cell{' ', attr} : kMarker;
  };
}

void ExpectWindow(const Console& console, const TextWindow& window) {
  EXPECT_EQ(console.WindowLeft(), window.left);
  EXPECT_EQ(console.WindowTop(), window.top);
  EXPECT_EQ(console.WindowRight(), window.right);
  EXPECT_EQ(console.WindowBottom(), window.bottom);
}

TEST(PageFrameTest, ClearLowerScreenBlanksTheBandInTheAttributeInEffect) {
  struct Case {
    int background;
    std::uint8_t attr;
  };
  for (const Case c : std::vector<Case>{{0, kPlainAttribute}, {1, Attribute(kBlue, kLightGrey)}}) {
    BoundConsole bound;
    bound.Fill(kMarker);
    bound.console.SetBackground(c.background);
    ClearLowerScreen();
    EXPECT_EQ(bound.FirstDifference(Cleared({1, 9, 80, 24}, c.attr)), "");
    ExpectWindow(bound.console, {1, 9, 80, 24});
    EXPECT_EQ(Attr{bound.console.Attribute()}, Attr{c.attr});
    EXPECT_EQ(bound.console.CursorColumn(), 1);
    EXPECT_EQ(bound.console.CursorRow(), 1);
  }
}

TEST(PageFrameTest, BeginPageClearsInThePreviousColourAndLeavesRowNineEmpty) {
  struct Case {
    int previous;
    int colour;
  };
  // The background stays black here, so an attribute equals its foreground number and can be
  // compared with the colour directly.
  for (const Case c : std::vector<Case>{{7, 14}, {14, 11}, {0, 15}, {12, 0}}) {
    BoundConsole bound;
    bound.Fill(kMarker);
    bound.console.SetForeground(c.previous);
    BeginPage(c.colour);
    const auto previous = static_cast<std::uint8_t>(c.previous);
    EXPECT_EQ(bound.FirstDifference(Cleared(OutputArea, previous)), "") << c.previous;
    ExpectWindow(bound.console, OutputArea);
    EXPECT_EQ(bound.console.Attribute(), c.colour);
    EXPECT_EQ(bound.console.CursorRow(), 2);
    EXPECT_EQ(bound.console.CursorColumn(), 1);
    bound.console.Write("Hi");
    // Window column 1, row 2 is screen column 5 + 1 - 1 = 5, row 9 + 2 - 1 = 10.
    EXPECT_EQ(bound.At(5, 10), (Cell{'H', static_cast<std::uint8_t>(c.colour)}));
  }
}

TEST(PageFrameTest, ClearOutputAfterAPageBlanksOnlyTheOutputArea) {
  BoundConsole bound;
  bound.Fill(kMarker);
  BeginPage(14);
  bound.console.WriteLine("      A line of the page.");
  bound.console.Write("more");
  // The second pass clears an already blank window, which must change nothing.
  for (int i = 0; i < 2; ++i) {
    ClearOutput();
    EXPECT_EQ(bound.FirstDifference(Cleared(OutputArea, Attribute(kBlack, kYellow))), "") << i;
    ExpectWindow(bound.console, OutputArea);
    EXPECT_EQ(Attr{bound.console.Attribute()}, Attr{Attribute(kBlack, kYellow)});
    EXPECT_EQ(bound.console.CursorRow(), 1);
    EXPECT_EQ(bound.console.CursorColumn(), 1);
  }
}

}  // namespace
}  // namespace ixen
