/*
 * Compares whole screens, cell by cell, with a table of what each page should leave behind. Pages
 * holds an entry per page, and PageScreen turns an entry into a function from screen position to
 * expected cell. The page tests fill the screen with a marker, put a colour in effect, show the
 * page and then compare, so that both stray writes and gaps are seen. The biography has a test of
 * its own, because the table copies its constant and could not catch a mistake in it.
 */
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "pages/author_biography.h"
#include "screen/bound_console_test.h"
#include "screen/page_frame.h"
#include "screen/title_box.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

// Yellow on blue, 1 * 16 + 14 = 30, occurs in none of the expected rows, so a cell that still
// holds it was not written.
constexpr Cell kMarker{'#', Attribute(kBlue, kYellow)};

const std::string kDash = " " + std::string(68, '-');
const std::string kBlank(69, ' ');
// This question and its two answer lines stand on both the Ohms law and the power law page. They
// are 69 characters wide, which fills screen columns 5 to 73.
const std::string kAsteriskQuestion =
    "  What is the * in the previous equation?                            ";
const std::string kAsteriskAnswer1 =
    "  The asterisk, *,  is the computer programmers symbol which means   ";
const std::string kAsteriskAnswer2 =
    "  to perform multiplication.  It is used here with that same meaning.";
const std::string kSignature =
    "            Ardlemy Vrel                    10 October 1991          ";

// A text row of a page, from screen row 10 down, and the attribute it is written in.
struct Row {
  std::uint8_t attr;
  std::string text;
};

// What one page should leave. The cursor row follows from the rows: the first stands in window row
// 2, so 12 ended lines leave the cursor in row 14 and 13 leave it in row 15. The author page's
// last line is not ended, which keeps the cursor in row 13, column 34, after 33 characters.
struct Page {
  const char* name;
  void (*show)();
  std::vector<Row> rows;
  // Where the cursor is left, in window coordinates, and the attribute left in effect.
  int cursorRow;
  int cursorColumn;
  std::uint8_t attr;
  // Cells (screen column, row) beyond columns 74 and 75 that must stay blank.
  std::vector<std::pair<int, int>> alsoBlank;
};

// Two heading rows and ten biography lines make 12, on screen rows 10 to 21.
std::vector<Row> AuthorRows() {
  std::vector<Row> rows = {
      {kLightGrey, "  Who is Ardlemy Vrel?                                               "},
      {kLightGrey, kBlank},
  };
  for (const std::string_view line : kAuthorBiography) {
    rows.push_back({kLightGrey, std::string(line)});
  }
  return rows;
}

const std::vector<Page>& Pages() {
  // Static, so that the returned reference and those PageScreen captures stay valid.
  static const std::vector<Page> pages = {
      {"program",
       ShowProgramInfo,
       {
           {kLightGrey, "  What is Ixen 2.15?                                                 "},
           {kLightGrey, kBlank},
           {kLightGrey, "  It is a program by Ardlemy Vrel.  It is designed to be an aid to   "},
           {kLightGrey, "  electronic technicians, electronics students and electrical        "},
           {kLightGrey, "  engineers who need to check their own calculations quickly.        "},
           {kLightGrey, kBlank},
           {kLightGrey, kBlank},
           {kLightGrey, "  What does it do?                                                   "},
           {kLightGrey, kBlank},
           {kLightGrey, "  It frees the user from repetitive calculations for many equations  "},
           {kLightGrey, "  in electronics and related sciences.  This version includes the    "},
           {kLightGrey, "  equations that are listed in the IXEN.DOC file.                    "},
       },
       14,
       1,
       kPlainAttribute,
       {}},
      {"author", ShowAuthorInfo, AuthorRows(), 13, 34, kPlainAttribute, {{38, 21}, {5, 22}}},
      {"ohms law",
       ShowOhmsLawHelp,
       {
           {kLightGrey, kDash},
           {kLightBlue, "  What is the Ohms Law?                                              "},
           {kLightBlue, kBlank},
           {kLightBlue, "  Ohms Law states that Voltage is equal to the product of the current"},
           {kLightBlue, "  and the resistance.  The mathematical expression is V=I*R  where   "},
           {kLightBlue, "  V is the voltage, I is the current, and R is the resistance.       "},
           {kLightBlue, kDash},
           {kLightBlue, kAsteriskQuestion},
           {kLightBlue, kBlank},
           {kLightBlue, kAsteriskAnswer1},
           {kLightBlue, kAsteriskAnswer2},
           {kLightBlue, kDash},
           {kYellow, kSignature},
       },
       15,
       1,
       Attribute(kBlack, kYellow),
       {}},
      {"power law",
       ShowPowerLawHelp,
       {
           {kLightGrey, kDash},
           {kYellow, "  What is the Power Law?                                             "},
           {kYellow, kBlank},
           {kYellow, "  The power law states that power is equal to the product of voltage "},
           {kYellow, "  and current.  The mathematical expression is P=V*I  where P is     "},
           {kYellow, "  power in watts, V is voltage in volts,  and I is current in amps.  "},
           {kYellow, kDash},
           {kYellow, kAsteriskQuestion},
           {kYellow, kBlank},
           {kYellow, kAsteriskAnswer1},
           {kYellow, kAsteriskAnswer2},
           {kYellow, kDash},
           {kBrown, kSignature},
       },
       15,
       1,
       Attribute(kBlack, kBrown),
       {}},
      {"resonance",
       ShowResonanceHelp,
       {
           {kLightGrey, kDash},
           {kLightBlue, "  What is the resonant frequency?                                    "},
           {kLightBlue, kBlank},
           {kLightBlue, "  It is the frequency, at which, the reactance of the inductive (L)  "},
           {kLightBlue, "  and capacitive (C) components are equal to each other in magitude. "},
           {kLightGrey, kDash},
           {kLightBlue, "  What is that in plain terms?                                       "},
           {kLightBlue, kBlank},
           {kLightBlue, "  This is the frequency at which a tuned circuit amplifier would     "},
           {kLightBlue, "  produce its maximum output.  Also, it could be the frequency of    "},
           {kLightBlue, "  maximum rejection by a passive filter circuit.                     "},
           {kLightGrey, kDash},
           {kYellow, "  These are Ardlemy Vrel's definitions.    10 October 1991          "},
       },
       15,
       1,
       Attribute(kBlack, kYellow),
       {{73, 22}}},
  };
  return pages;
}

// The bounds are written out, not read from OutputArea, so that a wrong OutputArea cannot shape
// its own expectation. They are inclusive: 71 columns by 16 rows.
bool InOutputArea(int column, int row) {
  return column >= 5 && column <= 75 && row >= 9 && row <= 24;
}

// The screen a page should leave: its rows in the output area over cells cleared in `blank`,
// `outside` everywhere else.
std::function<Cell(int, int)> PageScreen(const Page& page, std::uint8_t blank,
                                         std::function<Cell(int, int)> outside) {
  // The page is captured by reference and must outlive the returned function.
  return [&page, blank, outside](int column, int row) {
    if (!InOutputArea(column, row)) return outside(column, row);
    // Row 10, column 5 is index 0, offset 0. On row 9 the cast of -1 gives a huge index, which the
    // row test keeps from use. Past the last row or the end of a short text, a blank is expected.
    const auto index = static_cast<std::size_t>(row - 10);
    const auto offset = static_cast<std::size_t>(column - 5);
    if (row >= 10 && index < page.rows.size() && offset < page.rows[index].text.size()) {
      const Row& text = page.rows[index];
      return Cell{static_cast<std::uint8_t>(text.text[offset]), text.attr};
    }
    return Cell{' ', blank};
  };
}

Cell Marker(int, int) {
  return kMarker;
}

TEST(PagesTest, EachPageWritesItsRowsInTheirColoursWithinTheOutputArea) {
  constexpr std::uint8_t kBlankAttr =
      Attribute(kBlack, kLightMagenta);  // a foreground no page uses
  for (const Page& page : Pages()) {
    BoundConsole bound;
    bound.Fill(kMarker);
    // On a black background the attribute equals its foreground, 13, so one constant serves both
    // this call and the expected cells.
    bound.console.SetForeground(kBlankAttr);
    // Starts from a value other than the 7 expected below, so that the check proves the page set
    // it.
    PageColour = 0;
    page.show();
    EXPECT_EQ(bound.FirstDifference(PageScreen(page, kBlankAttr, Marker)), "") << page.name;

    // These cells are named apart from the table's texts: a text one character too long in both
    // page and table would pass the comparison above, but not this one.
    std::vector<std::pair<int, int>> blanks = page.alsoBlank;
    for (int row = 9; row <= 24; ++row) {
      blanks.insert(blanks.end(), {{74, row}, {75, row}});
    }
    for (int column = 5; column <= 75; ++column) {
      // Row 9 lies above the first text row, and the longest pages, with 13 rows, end on row 22.
      blanks.insert(blanks.end(), {{column, 9}, {column, 23}, {column, 24}});
    }
    for (const auto& [column, row] : blanks) {
      EXPECT_EQ(bound.At(column, row), (Cell{' ', kBlankAttr}))
          << page.name << " column " << column << " row " << row;
    }

    const Console& console = bound.console;
    // The window must still be the output area, since the cursor position checked below is
    // relative to it.
    EXPECT_EQ(console.WindowLeft(), OutputArea.left) << page.name;
    EXPECT_EQ(console.WindowTop(), OutputArea.top) << page.name;
    EXPECT_EQ(console.WindowRight(), OutputArea.right) << page.name;
    EXPECT_EQ(console.WindowBottom(), OutputArea.bottom) << page.name;
    EXPECT_EQ(console.CursorRow(), page.cursorRow) << page.name;
    EXPECT_EQ(console.CursorColumn(), page.cursorColumn) << page.name;
    EXPECT_EQ(Attr{console.Attribute()}, Attr{page.attr}) << page.name;
    EXPECT_EQ(PageColour, 7) << page.name;
    EXPECT_TRUE(bound.machine.Tones().empty()) << page.name;
  }
}

// Runs every ordered pair, a page after itself among them. Cleared cells should take the attribute
// the earlier page ended with: after the Ohms law page that is yellow on black, 14.
TEST(PagesTest, APageOverAnotherPageClearsToBlackInTheColourLeftBehind) {
  for (const Page& previous : Pages()) {
    for (const Page& page : Pages()) {
      BoundConsole bound;
      bound.Fill(kMarker);
      previous.show();
      page.show();
      EXPECT_EQ(bound.FirstDifference(PageScreen(page, previous.attr, Marker)), "")
          << page.name << " after " << previous.name;
    }
  }
}

// Follows a start-up order: blue background, lower screen cleared, title box, then the page. Rows
// 9 to 24 outside the output area should keep the blue clearing and other rows the marker, while
// the unwritten part of the output area should be black on black.
TEST(PagesTest, APageRightAfterStartUpWipesTheWholeTitleBox) {
  for (const Page& page : Pages()) {
    BoundConsole bound;
    bound.Fill(kMarker);
    bound.console.SetBackground(1);
    ClearLowerScreen();
    ShowTitleBox();
    page.show();
    const auto startUp = [](int, int row) {
      return row >= 9 && row <= 24 ? Cell{' ', Attribute(kBlue, kLightGrey)} : kMarker;
    };
    EXPECT_EQ(bound.FirstDifference(PageScreen(page, Attribute(kBlack, kBlack), startUp)), "")
        << page.name;
  }
}

TEST(AuthorBiographyTest, TenLinesInTheirWidthsWithoutContactDetails) {
  constexpr std::array<std::size_t, 10> kWidths = {69, 69, 69, 69, 69, 68, 69, 69, 69, 33};
  std::string all;
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    const std::string_view line = kAuthorBiography[i];
    EXPECT_EQ(line.size(), kWidths[i]) << i + 1;
    EXPECT_EQ(line.substr(0, 2), "  ") << i + 1;
    EXPECT_NE(line[2], ' ') << i + 1;
    // Refusing digits, @, / and : keeps out phone numbers, mail addresses and links.
    EXPECT_EQ(line.find_first_of("0123456789@/:"), std::string_view::npos) << i + 1;
    all += line;
  }
  const std::string_view last = kAuthorBiography[9];
  // Index 31 is the full stop and 32 the single space after it, which parts the cursor from the
  // sentence.
  EXPECT_NE(last[31], ' ');
  EXPECT_EQ(last[32], ' ');
  EXPECT_NE(all.find("IXEN.DOC"), std::string::npos);
  EXPECT_NE(all.find("welcome"), std::string::npos);
}

}  // namespace
}  // namespace ixen
