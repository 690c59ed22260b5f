/*
 * Plays scripted keys and mouse events to the started program and compares the resulting screen
 * cells, colours and leftover input. A script without a quit command ends in InputClosed, which
 * RunUntilInputEnds expects, and the screen stays as the loop left it, so open boxes can be
 * examined. Tests of quitting call Run directly and need it to return. The fixture's helpers count
 * columns and rows from 1, whereas PushMouse counts from 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/program_fixture.h"

namespace ixen {
namespace {

constexpr std::uint8_t kPattern = 0xB0;
// The output area after a clear: the title box leaves the console black on black.
constexpr std::uint8_t kCleared = Attribute(kBlack, kBlack);
// The title box, black on green, which only a command replaces.
constexpr std::uint8_t kTitleBox = Attribute(kGreen, kBlack);

using MenusTest = ProgramTest;

TEST_F(MenusTest, StartUpShowsMenuBarDesktopAndStatusLine) {
  EXPECT_EQ(Row(1),
            "  Menu: Information  Controls  Ohms Law  Power Law  AC conversions  Resonance   ");
  for (const int hot : {9, 22, 32, 42, 53, 69})
    EXPECT_EQ(AttrAt(hot, 1), Attr{colours_.hot}) << hot;
  EXPECT_EQ(At(9, 1), (Cell{'I', colours_.hot}));
  EXPECT_EQ(At(3, 1), (Cell{'M', colours_.normal}));
  for (int row = 2; row <= 8; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // An assertion, so that a wrong desktop stops at its first bad cell instead of reporting up
      // to 560.
      ASSERT_EQ(At(column, row), (Cell{kPattern, colours_.desktop})) << column << "," << row;
    }
  }
  EXPECT_EQ(Row(25),
            " F1 Exit  F2 Info  F3 Ard  F4 Ohms  F5 Power  F6 Resonance  F10 Menu  ESC Clear ");
  // First and last column of each key name. The blank after it is already in the normal colour,
  // which the check on last + 1 confirms.
  const std::vector<std::pair<int, int>> labels = {{2, 3},   {11, 12}, {20, 21}, {28, 29},
                                                   {37, 38}, {47, 48}, {61, 63}, {71, 73}};
  for (const auto& [first, last] : labels) {
    for (int column = first; column <= last; ++column)
      EXPECT_EQ(AttrAt(column, 25), Attr{colours_.hot});
    EXPECT_EQ(AttrAt(last + 1, 25), Attr{colours_.normal});
  }
  EXPECT_FALSE(machine_.CursorVisible());
}

struct BoxCase {
  char altLetter;
  // 1-based and inclusive. The title range takes in one blank on either side of the text: Controls
  // stands in columns 22 to 29 and its range is 21 to 30.
  int titleFirst, titleLast;
  // Includes the blank column outside the frame on each side.
  int boxFirst, boxLast;
  std::vector<std::string> entries;  // the text between the frame's blank columns
};

// Named by the box's Alt letter, in test names and messages.
std::string BoxName(const BoxCase& box) {
  return std::string("Alt") + static_cast<char>(box.altLetter - 'a' + 'A');
}
void PrintTo(const BoxCase& box, std::ostream* out) {
  *out << BoxName(box);
}

class MenuBoxTest : public ProgramTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MenuBoxTest, AltHotLetterOpensTheBoxAsDrawn) {
  const BoxCase& box = GetParam();
  machine_.PushKey(AltKey(box.altLetter));
  RunUntilInputEnds();

  for (int column = box.titleFirst; column <= box.titleLast; ++column) {
    // Only the background, the upper four bits, is compared, because the title's hot letter has a
    // foreground of its own.
    EXPECT_EQ(ColourName(At(column, 1).attr >> 4), ColourName(colours_.selected >> 4)) << column;
  }
  EXPECT_EQ(AttrAt(box.titleFirst, 1), Attr{colours_.selected});
  const int width = box.boxLast - box.boxFirst + 1;
  // The box starts on row 2 with its top edge, so two entries take rows 3 and 4 and the bottom
  // edge is row 5.
  const int lastRow = 2 + static_cast<int>(box.entries.size()) + 1;
  // Four columns are not line: a blank and a corner at each end. The Information box is 19 wide
  // and so has 15 line characters.
  const std::string line(static_cast<std::size_t>(width - 4), '\xC4');
  EXPECT_EQ(Row(2, box.boxFirst, box.boxLast), " \xDA" + line + "\xBF ");
  EXPECT_EQ(Row(lastRow, box.boxFirst, box.boxLast), " \xC0" + line + "\xD9 ");
  for (std::size_t i = 0; i < box.entries.size(); ++i) {
    const int row = 3 + static_cast<int>(i);
    EXPECT_EQ(Row(row, box.boxFirst, box.boxLast), " \xB3 " + box.entries[i] + " \xB3 ");
    EXPECT_EQ(AttrAt(box.boxFirst + 1, row), Attr{colours_.normal});
    // The highlight fills the row from frame to frame, including the blanks beside the text, and a
    // newly opened box has it on the first entry.
    EXPECT_EQ(AttrAt(box.boxFirst + 2, row), Attr{i == 0 ? colours_.selected : colours_.normal});
    EXPECT_EQ(AttrAt(box.boxLast - 2, row), Attr{i == 0 ? colours_.selected : colours_.normal});
  }
  // The shadow: two columns to the right and one row below, characters kept.
  for (int row = 3; row <= lastRow + 1; ++row) {
    // The shadow is cut off at the screen edge: the AC box ends in column 79, which leaves it
    // column 80 only, and the Resonance box has none on its right.
    for (int column = box.boxFirst + 2; column <= box.boxLast + 2 && column <= 80; ++column) {
      // These cells are covered by the box itself.
      if (row <= lastRow && column <= box.boxLast) continue;
      EXPECT_EQ(At(column, row), (Cell{kPattern, *colours_.shadow})) << column << "," << row;
    }
  }
  // The Information box starts in column 1 and has no neighbour on its left.
  if (box.boxFirst > 1) {
    EXPECT_EQ(At(box.boxFirst - 1, 3), (Cell{kPattern, colours_.desktop}));
  }
  // The shadow below starts two columns in, so the desktop still shows under the left frame.
  EXPECT_EQ(At(box.boxFirst + 1, lastRow + 1), (Cell{kPattern, colours_.desktop}));
  // The tallest boxes have four entries, ending on row 7 with their shadow on row 8, the last
  // desktop row. The output area from row 9 on must stay untouched.
  EXPECT_EQ(Row(9), std::string(80, ' '));
}

// Boxes start one column left of their title range, except the last: Resonance is 27 wide and
// would run from 67 to 93, so it is moved left to end in column 80.
INSTANTIATE_TEST_SUITE_P(
    AllSix, MenuBoxTest,
    ::testing::Values(
        BoxCase{'i', 2, 20, 1, 19, {"Ixen Info  F2", "Ard Vrel   F3"}},
        BoxCase{'c', 21, 30, 20, 42, {"Clear Screen  ESC", "Quit/Exit      F1"}},
        BoxCase{
            'o',
            31,
            40,
            30,
            52,
            {"Ohms Law Help  F4", "Find Voltage     ", "Find Current     ", "Find Resistance  "}},
        BoxCase{'p',
                41,
                51,
                40,
                70,
                {"What is the Power Law  F5", "Find Wattage             ",
                 "Find Voltage             ", "Find Current             "}},
        BoxCase{'a',
                52,
                67,
                51,
                79,
                {"P-P volts to rms & peak", "Rms volts to peak & p-p", "Peak volts to rms & p-p"}},
        BoxCase{'r', 68, 78, 54, 80, {"Explain Resonance  F6", "Calculate Resonance  "}}),
    [](const auto& info) { return BoxName(info.param); });

TEST_F(MenusTest, HotLettersAreRedInBoxesAndOnTheHighlight) {
  Keys({AltKey('p')});
  RunUntilInputEnds();
  // Text starts three columns into the box, at 43. On row 4 the hot W follows "Find " and so
  // stands in column 48.
  EXPECT_EQ(At(43, 3), (Cell{'W', colours_.selectedHot}));
  EXPECT_EQ(At(48, 4), (Cell{'W', colours_.hot}));
  EXPECT_EQ(At(44, 3), (Cell{'h', colours_.selected}));
}

TEST_F(MenusTest, OpeningAndClosingEveryMenuLeavesTheLowerScreenAlone) {
  const std::vector<Cell> before = Snapshot();
  for (const char letter : {'i', 'c', 'o', 'p', 'a', 'r'}) {
    machine_.PushKey(AltKey(letter));
    machine_.PushKey(kKeyF10);
    machine_.PushKey(kKeyRight);
    machine_.PushKey(kKeyDown);
    // A click in the output area ends each round; whatever the keys left open has to be gone by
    // the final comparison.
    machine_.PushMouse(MouseEvent::Action::Press, 40, 15);
    machine_.PushMouse(MouseEvent::Action::Release, 40, 15);
  }
  RunUntilInputEnds();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(MenusTest, KeysThatNoMenuTakesChangeNothing) {
  const std::vector<Cell> before = Snapshot();
  // Alt-M finds nothing because "Menu:" is not marked as hot, and a plain q counts only while the
  // Controls box is open.
  Keys({AltKey('m'), AltKey('x'), kKeyF7, kKeyF8, kKeyF9, KeyForChar('q'), kKeyEnter});
  RunUntilInputEnds();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(MenusTest, ArrowsMoveAndWrapAndAMenuRemembersItsHighlight) {
  Keys({AltKey('o'), kKeyUp, kKeyUp, kKeyF10, kKeyF10, kKeyDown});
  RunUntilInputEnds();
  // Up twice from the first entry wraps to the last, then one up: "Find Current".
  EXPECT_EQ(AttrAt(32, 5), Attr{colours_.selected});
  EXPECT_EQ(AttrAt(32, 3), Attr{colours_.normal});
}

TEST_F(MenusTest, LeftAndRightSwitchBoxesAndWrapAroundTheBar) {
  Keys({AltKey('i'), kKeyLeft});
  RunUntilInputEnds();
  EXPECT_EQ(Row(3, 54, 80), " \xB3 Explain Resonance  F6 \xB3 ");
  // The Information box would have its frame here.
  EXPECT_EQ(At(2, 3), (Cell{kPattern, colours_.desktop}));
}

TEST_F(MenusTest, F10ActivatesTheBarWithoutABox) {
  Keys({kKeyF10, kKeyRight, kKeyRight});
  RunUntilInputEnds();
  // The bar starts on Information, so two steps right reach Ohms Law. Column 31 is the blank
  // before that title, which is highlighted with it.
  EXPECT_EQ(AttrAt(31, 1), Attr{colours_.selected});
  EXPECT_EQ(AttrAt(21, 1), Attr{colours_.normal});
  EXPECT_EQ(At(30, 2), (Cell{kPattern, colours_.desktop}));
}

TEST_F(MenusTest, EscWithAMenuOpenClosesItAndClearsTheWindow) {
  for (const std::vector<KeyCode>& keys : {std::vector<KeyCode>{AltKey('p'), kKeyDown, kKeyEsc},
                                           std::vector<KeyCode>{kKeyF10, kKeyEsc}}) {
    // The first round has cleared the title box, so it is drawn again to give the second something
    // to clear.
    ShowTitleBox();
    for (const KeyCode key : keys)
      machine_.PushKey(key);
    RunUntilInputEnds();
    EXPECT_EQ(At(15, 13), (Cell{' ', kCleared}));
    EXPECT_EQ(At(20, 14), (Cell{' ', kCleared}));
    EXPECT_EQ(Row(1),
              "  Menu: Information  Controls  Ohms Law  Power Law  AC conversions  Resonance   ");
    EXPECT_EQ(AttrAt(41, 1), Attr{colours_.normal});
    EXPECT_EQ(At(41, 3), (Cell{kPattern, colours_.desktop}));
  }
}

TEST_F(MenusTest, QuitEndsTheRunFromKeysAndMenus) {
  for (const std::vector<KeyCode>& keys :
       {std::vector<KeyCode>{kKeyF1}, std::vector<KeyCode>{AltKey('o'), kKeyF1},
        std::vector<KeyCode>{AltKey('c'), KeyForChar('q')},
        std::vector<KeyCode>{AltKey('c'), kKeyEnd, kKeyEnter}}) {
    for (const KeyCode key : keys)
      machine_.PushKey(key);
    machine_.PushKey(kKeyF9);  // left over when the run ends on quit
    app_->Run();
    // F9 is still unread, so the run stopped at the quit command and not for want of input.
    EXPECT_EQ(machine_.PendingInput(), 1u);
    // This second run reads the leftover F9, which does nothing, and then quits, so the next case
    // starts with an empty queue.
    machine_.PushKey(kKeyF1);
    app_->Run();
  }
}

TEST_F(MenusTest, ClearScreenEntryByLetterAndByMouse) {
  // A capital letter works as well as the small q in the quit test.
  Keys({AltKey('c'), KeyForChar('C')});
  RunUntilInputEnds();
  EXPECT_EQ(At(15, 13), (Cell{' ', kCleared}));

  ShowTitleBox();
  Click(25, 1);  // the Controls title opens its box
  Click(25, 3);  // Clear Screen
  RunUntilInputEnds();
  EXPECT_EQ(At(15, 13), (Cell{' ', kCleared}));
  EXPECT_EQ(At(25, 3), (Cell{kPattern, colours_.desktop}));
}

TEST_F(MenusTest, MouseDragAcrossTitlesAndReleaseOnAnEntryChoosesIt) {
  machine_.PushMouse(MouseEvent::Action::Press, 4, 0);  // Information
  machine_.PushMouse(MouseEvent::Action::Move, 24, 0);  // Controls
  // Counted from 0, so this is column 25, row 4: the second entry of the box.
  machine_.PushMouse(MouseEvent::Action::Move, 24, 3);  // Quit/Exit
  machine_.PushMouse(MouseEvent::Action::Release, 24, 3);
  app_->Run();
  // All four events were read, so it was the release that quit.
  EXPECT_EQ(machine_.PendingInput(), 0u);
}

TEST_F(MenusTest, StatusItemsReactToClicksOnTheirCellsIncludingTheBlanks) {
  // Column 9 is the blank after "F1 Exit": it belongs to F1.
  Click(9, 25);
  machine_.PushKey(kKeyF9);  // left over when the run ends on quit
  app_->Run();
  EXPECT_EQ(machine_.PendingInput(), 1u);

  // Column 70 is the blank before "ESC Clear".
  Click(70, 25);
  // The F9 left from the first run is read before this click and changes nothing.
  RunUntilInputEnds();
  EXPECT_EQ(At(15, 13), (Cell{' ', kCleared}));
}

TEST_F(MenusTest, StatusItemIsHighlightedWhileHeldAndActsOnlyOnRelease) {
  machine_.PushMouse(MouseEvent::Action::Press, 0, 24);
  // The button goes down on F1 and is dragged to ESC, still held when the script ends. The
  // highlight has moved along, but the title box shows that nothing has been cleared.
  machine_.PushMouse(MouseEvent::Action::Move, 72, 24);
  RunUntilInputEnds();
  EXPECT_EQ(At(71, 25), (Cell{'E', colours_.selectedHot}));
  EXPECT_EQ(AttrAt(80, 25), Attr{colours_.selected});
  EXPECT_EQ(AttrAt(2, 25), Attr{colours_.hot});
  EXPECT_EQ(AttrAt(15, 13), Attr{kTitleBox});

  // Released away from the status line, the button chooses nothing and the highlight disappears.
  machine_.PushMouse(MouseEvent::Action::Move, 72, 10);
  machine_.PushMouse(MouseEvent::Action::Release, 72, 10);
  RunUntilInputEnds();
  EXPECT_EQ(AttrAt(80, 25), Attr{colours_.normal});
  EXPECT_EQ(AttrAt(15, 13), Attr{kTitleBox});
}

}  // namespace
}  // namespace ixen
