/*
 * Runs the start-up sequence, lower screen then title box, on a console full of markers and
 * follows what becomes of the box: as first drawn, after a clear command, and after the first
 * page. Three nested areas matter: the text cells, the slightly larger box window, and the band of
 * rows 9 to 24. The colour left in each tells which call touched it last.
 */
#include "screen/title_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/bound_console_test.h"

namespace ixen {
namespace {

constexpr Cell kMarker{'#', Attribute(kBlue, kYellow)};

// The texts of screen rows 13 to 19, columns 15 to 35.
const std::vector<std::string> kBoxText = {
    "                     ", "      Ixen 2.15      ", "                     ",
    "   by Ardlemy Vrel   ", "                     ", "      10/16/91       ",
    "                     ",
};

// The text cells, two columns and three rows smaller than the window that InWindow describes.
bool InBox(int column, int row) {
  return column >= 15 && column <= 35 && row >= 13 && row <= 19;
}
bool InWindow(int column, int row) {
  return column >= 15 && column <= 37 && row >= 13 && row <= 22;
}
bool InLowerScreen(int row) {
  return row >= 9 && row <= 24;
}

// Start-up over a screen of markers, in an initial attribute of `background` over grey.
void StartUp(BoundConsole& bound, int background) {
  bound.Fill(kMarker);
  bound.console.SetBackground(background);
  ClearLowerScreen();
  ShowTitleBox();
}

TEST(TitleBoxTest, BlackOnGreenBoxInTheInitialAttributeBand) {
  for (const int background : {0, 1}) {
    BoundConsole bound;
    StartUp(bound, background);
    const auto initial = Attribute(static_cast<std::uint8_t>(background), kLightGrey);
    EXPECT_EQ(bound.FirstDifference([&](int column, int row) {
      if (InBox(column, row)) {
        // Screen coordinates become text indices: column 21, row 14 reads kBoxText[1][6], the 'I'
        // of the name.
        return Cell{static_cast<std::uint8_t>(kBoxText[row - 13][column - 15]),
                    Attribute(kGreen, kBlack)};
      }
      // The window's unused cells, columns 36 and 37 and rows 20 to 22, fall here: they were
      // cleared in the initial attribute, like the band.
      return InLowerScreen(row) ? Cell{' ', initial} : kMarker;
    }),
              "")
        << background;
    const Console& console = bound.console;
    EXPECT_EQ(console.WindowLeft(), 15);
    EXPECT_EQ(console.WindowTop(), 13);
    EXPECT_EQ(console.WindowRight(), 37);
    EXPECT_EQ(console.WindowBottom(), 22);
    EXPECT_EQ(Attr{console.Attribute()}, Attr{Attribute(kBlack, kBlack)});
    EXPECT_EQ(console.CursorColumn(), 1);
    // Seven lines, each ended by a line break, take the cursor from row 1 to row 8.
    EXPECT_EQ(console.CursorRow(), 8);
  }
}

TEST(TitleBoxTest, ClearRightAfterStartUpBlanksOnlyTheTitleBoxWindow) {
  BoundConsole bound;
  StartUp(bound, 1);
  for (int i = 0; i < 2; ++i) {
    ClearOutput();
    EXPECT_EQ(bound.FirstDifference([](int column, int row) {
      // The box left black on black in effect, so that is what the clear fills its window with.
      if (InWindow(column, row)) return Cell{' ', Attribute(kBlack, kBlack)};
      return InLowerScreen(row) ? Cell{' ', Attribute(kBlue, kLightGrey)} : kMarker;
    }),
              "")
        << i;
    EXPECT_EQ(bound.console.CursorRow(), 1);
    EXPECT_EQ(bound.console.CursorColumn(), 1);
  }
}

TEST(TitleBoxTest, FirstPageWipesTheWholeTitleBox) {
  BoundConsole bound;
  StartUp(bound, 1);
  ClearOutput();
  BeginPage(15);
  bound.console.Write("x");
  EXPECT_EQ(bound.FirstDifference([](int column, int row) {
    if (column == 5 && row == 10) return Cell{'x', Attribute(kBlack, kWhite)};
    // The page clears in the attribute the box left, so columns 5 to 75 turn black while columns 1
    // to 4 and 76 to 80 keep the start-up blue.
    if (column >= 5 && column <= 75 && InLowerScreen(row))
      return Cell{' ', Attribute(kBlack, kBlack)};
    return InLowerScreen(row) ? Cell{' ', Attribute(kBlue, kLightGrey)} : kMarker;
  }),
            "");
}

}  // namespace
}  // namespace ixen
