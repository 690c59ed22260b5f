/*
 * Tests the text console against a machine held in memory: keys are queued first, then the console
 * writes or reads a line, and the screen cells, cursor, flushes and tones are compared. Console
 * positions are 1-based and those of the machine's screen 0-based, so the fixture's helpers
 * convert between them. Tests that need an empty edit buffer for each case build their own machine
 * and console, since a console remembers its previous line.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/names_test.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

// Types a script: printable characters as themselves, Enter as '\r', and a few control
// characters as the editing keys they stand for here.
void Type(MemoryMachine& machine, std::string_view script) {
  // A letter minus '@' is its control code: 'S' is 53h and '@' 40h, so \x13 in a script means
  // Ctrl+S. Likewise \x01, \x04 and \x06 stand for Ctrl+A, Ctrl+D and Ctrl+F.
  const std::map<char, KeyCode> editKeys = {
      {'\b', kKeyBackspace},     {'S' - '@', CtrlKey('s')}, {'\x1b', kKeyEsc},
      {'A' - '@', CtrlKey('a')}, {'D' - '@', CtrlKey('d')}, {'F' - '@', CtrlKey('f')},
  };
  for (const char c : script) {
    if (const auto key = editKeys.find(c); key != editKeys.end()) {
      machine.PushKey(key->second);
    } else {
      machine.PushText(std::string_view(&c, 1));
    }
  }
}

class ConsoleTest : public ::testing::Test {
 protected:
  // Text of screen row `row` from column `first` to `last`, 1-based.
  std::string Row(int row, int first = 1, int last = 80) const {
    return machine_.Screen().Text(row - 1, first - 1, last - 1);
  }
  // Takes the column first, unlike Row, which takes the row first.
  Attr AttrAt(int column, int row) const {
    return {machine_.Screen().At(column - 1, row - 1).attr};
  }
  // Fills the whole screen with a marker so that stray writes show.
  void Mark() {
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 80; ++x) {
        machine_.Screen().Put(x, y, kMarker);
      }
    }
  }
  static constexpr Cell kMarker{'#', Attribute(kBlue, kYellow)};
  MemoryMachine machine_;
  // Must stay below machine_: members are initialised in the order of declaration, and the console
  // is built on the machine.
  Console console_{machine_};
};

TEST_F(ConsoleTest, StartsWithWholeScreenAndGreyOnBlack) {
  EXPECT_EQ(Attr{console_.Attribute()}, Attr{kPlainAttribute});
  EXPECT_EQ(console_.WindowLeft(), 1);
  EXPECT_EQ(console_.WindowTop(), 1);
  EXPECT_EQ(console_.WindowRight(), 80);
  EXPECT_EQ(console_.WindowBottom(), 25);
  EXPECT_EQ(console_.CursorColumn(), 1);
  EXPECT_EQ(console_.CursorRow(), 1);
}

TEST_F(ConsoleTest, SetWindowRejectsRectanglesOffScreenOrInsideOut) {
  ASSERT_TRUE(console_.SetWindow(10, 5, 20, 8));
  // Puts the cursor in column 3, so that a rejected call that still sent it to the corner would
  // show.
  console_.Write("ab");
  struct Case {
    int left, top, right, bottom;
  };
  const std::vector<Case> rejected = {
      {0, 5, 20, 8},  {10, 0, 20, 8}, {10, 5, 81, 8}, {10, 5, 20, 26},
      {21, 5, 20, 8}, {10, 9, 20, 8}, {-1, -1, 5, 5}, {81, 1, 81, 1},
  };
  for (const Case& c : rejected) {
    EXPECT_FALSE(console_.SetWindow(c.left, c.top, c.right, c.bottom))
        << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    EXPECT_EQ(console_.WindowLeft(), 10);
    EXPECT_EQ(console_.WindowTop(), 5);
    EXPECT_EQ(console_.WindowRight(), 20);
    EXPECT_EQ(console_.WindowBottom(), 8);
    EXPECT_EQ(console_.CursorColumn(), 3);
  }
  // A window of a single cell is the smallest accepted, here at the far corner of the screen.
  EXPECT_TRUE(console_.SetWindow(80, 25, 80, 25));
  EXPECT_EQ(console_.CursorColumn(), 1);
  EXPECT_TRUE(console_.SetWindow(1, 1, 80, 25));
}

TEST_F(ConsoleTest, ClearWindowBlanksOnlyTheWindowInTheCurrentAttribute) {
  Mark();
  console_.SetWindow(3, 2, 6, 4);
  // Moves the cursor off the corner, so the check that clearing brings it back means something.
  console_.Write("xy");
  console_.SetBackground(4);
  const int flushes = machine_.FlushCount();
  console_.ClearWindow();
  EXPECT_EQ(machine_.FlushCount(), flushes + 1);
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const bool inside = x >= 3 && x <= 6 && y >= 2 && y <= 4;
      const Cell expected = inside ? Cell{' ', Attribute(kRed, kLightGrey)} : kMarker;
      ASSERT_EQ(machine_.Screen().At(x - 1, y - 1), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(console_.CursorColumn(), 1);
  EXPECT_EQ(console_.CursorRow(), 1);
}

TEST_F(ConsoleTest, ColourRules) {
  struct Step {
    bool foreground;
    int colour;
    std::uint8_t expected;
  };
  // From 07h: each step changes only its own half of the attribute.
  const std::vector<Step> steps = {
      {false, 2, Attribute(kGreen, kLightGrey)},  {true, 0, Attribute(kGreen, kBlack)},
      {true, 14, Attribute(kGreen, kYellow)},     {false, 0, Attribute(kBlack, kYellow)},
      {false, 7, Attribute(kLightGrey, kYellow)}, {true, 15, Attribute(kLightGrey, kWhite)},
      {false, 1, Attribute(kBlue, kWhite)},       {true, 9, Attribute(kBlue, kLightBlue)},
  };
  for (const Step& step : steps) {
    if (step.foreground) {
      console_.SetForeground(step.colour);
    } else {
      console_.SetBackground(step.colour);
    }
    EXPECT_EQ(Attr{console_.Attribute()}, Attr{step.expected})
        << (step.foreground ? "foreground " : "background ") << step.colour;
  }
  console_.Write("z");
  EXPECT_EQ(AttrAt(1, 1), Attr{Attribute(kBlue, kLightBlue)});
}

TEST_F(ConsoleTest, TextWrapsAtOnceAtTheRightColumn) {
  console_.SetWindow(3, 2, 7, 5);
  // Five characters fill the five columns, and the cursor is at once on the next row. The empty
  // WriteLine then moves down once more, which leaves screen row 3 blank.
  console_.Write("abcde");
  EXPECT_EQ(console_.CursorColumn(), 1);
  EXPECT_EQ(console_.CursorRow(), 2);
  console_.WriteLine();
  console_.Write("fghijkl");
  EXPECT_EQ(Row(2, 1, 9), "  abcde  ");
  EXPECT_EQ(Row(3, 1, 9), "         ");
  EXPECT_EQ(Row(4, 1, 9), "  fghij  ");
  EXPECT_EQ(Row(5, 1, 9), "  kl     ");
  EXPECT_EQ(console_.CursorColumn(), 3);
  EXPECT_EQ(console_.CursorRow(), 4);
}

TEST_F(ConsoleTest, ScrollMovesOnlyTheWindowAndBlanksInTheCurrentAttribute) {
  Mark();
  console_.SetWindow(3, 2, 6, 4);
  console_.ClearWindow();
  console_.WriteLine("r1");
  console_.WriteLine("r2");
  console_.Write("r3");
  console_.SetForeground(14);
  // The window has three rows, so this line end scrolls r1 away. The wrap after "abcd" scrolls r2
  // away as well, leaving r3 on top.
  console_.WriteLine();
  console_.Write("abcdef");
  EXPECT_EQ(Row(2, 3, 6), "r3  ");
  EXPECT_EQ(Row(3, 3, 6), "abcd");
  EXPECT_EQ(Row(4, 3, 6), "ef  ");
  // This cell was never written after the scroll, so its yellow comes from the blanking; r3,
  // checked next, keeps the grey it was written in.
  EXPECT_EQ(AttrAt(5, 4), Attr{Attribute(kBlack, kYellow)});
  EXPECT_EQ(AttrAt(3, 2), Attr{kPlainAttribute});
  EXPECT_EQ(console_.CursorRow(), 3);
  EXPECT_EQ(console_.CursorColumn(), 3);
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      if (x >= 3 && x <= 6 && y >= 2 && y <= 4) continue;
      ASSERT_EQ(machine_.Screen().At(x - 1, y - 1), kMarker) << x << "," << y;
    }
  }
}

TEST_F(ConsoleTest, ControlCharacters) {
  struct Case {
    std::string text;
    std::string row1;
    std::string row2;
    int column;
  };
  // Backspace only moves the cursor, and stops at the left column: four of them after "abc" put Z
  // over the a. LF keeps the column and CR keeps the row. After "abcdef" the cursor has already
  // wrapped, so a backspace there does not return to the f.
  const std::vector<Case> cases = {
      {"abc\b\b\b\bZ", "Zbc   ", "      ", 2}, {"abc\rX", "Xbc   ", "      ", 2},
      {"ab\ncd", "ab    ", "  cd  ", 5},       {"ab\r\ncd", "ab    ", "cd    ", 3},
      {"abcdef\bX", "abcdef", "X     ", 2},
  };
  for (const Case& c : cases) {
    console_.SetWindow(11, 3, 16, 5);
    console_.ClearWindow();
    console_.Write(c.text);
    EXPECT_EQ(Row(3, 11, 16), c.row1) << c.text;
    EXPECT_EQ(Row(4, 11, 16), c.row2) << c.text;
    EXPECT_EQ(console_.CursorColumn(), c.column) << c.text;
  }
}

TEST_F(ConsoleTest, BellSoundsAShortToneAndWritesNothing) {
  console_.Write("a\ab");
  EXPECT_EQ(Row(1, 1, 3), "ab ");
  // The second record, with 0 hertz, is the tone being switched off.
  ASSERT_EQ(machine_.Tones().size(), 2u);
  EXPECT_GT(machine_.Tones()[0].hertz, 0u);
  EXPECT_EQ(machine_.Tones()[1].hertz, 0u);
  EXPECT_GT(machine_.Tones()[1].atMs, machine_.Tones()[0].atMs);
}

TEST_F(ConsoleTest, EachWriteFlushesOnce) {
  // 200 characters take three rows of 80 columns, so the wraps on the way must not flush.
  console_.Write(std::string(200, 'x'));
  EXPECT_EQ(machine_.FlushCount(), 1);
  console_.WriteLine(std::string(200, 'y'));
  EXPECT_EQ(machine_.FlushCount(), 2);
}

TEST_F(ConsoleTest, ReadLineEditingKeys) {
  struct Case {
    std::string keys;
    std::string line;
  };
  // Backspace and Ctrl+S remove one character, Esc and Ctrl+A the whole line; Ctrl+D brings one
  // back and Ctrl+F the rest. Typing replaces held characters by position: after "abcdef" and Esc,
  // "XY" covers a and b, so Ctrl+F adds "cdef". In these literals a \x escape takes in every
  // hexadecimal digit that follows, so a letter from a to f cannot come right after one.
  const std::vector<Case> cases = {
      {"abc", "abc"},
      {"abc\b", "ab"},
      {"abc\x13\x13", "a"},
      {"\b\x13x", "x"},
      {"abc\x1bxy", "xy"},
      {"abc\x01", ""},
      {"abcdef\b\b\b\x04", "abcd"},
      {"abcdef\b\b\b\x06", "abcdef"},
      {"abcdef\x1bXY\x06", "XYcdef"},
      {"ab\x04\x06", "ab"},
      {"abc\b\b\x04\x04\x04\x04", "abc"},
  };
  for (const Case& c : cases) {
    MemoryMachine machine;
    Console console(machine);
    Type(machine, c.keys + "\r");
    EXPECT_EQ(console.ReadLine(), c.line + "\r\n") << c.keys;
    // Padding to ten columns also checks that removed characters are blanked on the screen.
    EXPECT_EQ(machine.Screen().Text(0, 0, 9), (c.line + std::string(10, ' ')).substr(0, 10))
        << c.keys;
    EXPECT_EQ(console.CursorRow(), 2) << c.keys;
    EXPECT_EQ(console.CursorColumn(), 1) << c.keys;
  }
}

TEST_F(ConsoleTest, ReadLineBringsBackWhatThePreviousLineHeld) {
  struct Case {
    std::string keys;
    std::string line;
  };
  // One session: each line starts from what the line before it ended with.
  const std::vector<Case> lines = {
      {"hello\b\b", "hel"}, {"\x06", "hel"}, {"xy\x06", "xyl"}, {"\x04", "x"},
      {"\x06\x06", "x"},    {"\x1b", ""},    {"\x06", ""},
  };
  for (const Case& c : lines) {
    Type(machine_, c.keys + "\r");
    EXPECT_EQ(console_.ReadLine(), c.line + "\r\n") << c.keys;
  }
}

// The prompt leaves 37 columns of the output area's row, so the 38th character wraps.
TEST_F(ConsoleTest, RemovingFromAWrappedLineErasesWhatIsRemovedOnBothRows) {
  const std::string prompt = "      Input the current in amps:  ";
  const std::string ones(37, '1');
  struct Case {
    std::string keys;
    std::string line;
  };
  // The 37 ones fill the row, so the 2 stands alone on the next. The second backspace has to go
  // back up to the row above, and the 3 then takes the place of the last one. The 2 stays held
  // behind it, which is why Ctrl+F after Ctrl+A ends in "32".
  const std::vector<Case> cases = {
      {ones + "2\b", ones},
      {ones + "2\b\b3", ones.substr(1) + "3"},
      {ones + "2\b\b3\x01", ""},
      {ones + "2\b\b3\x01\x06", ones.substr(1) + "32"},
      {ones + "2\x1b", ""},
      {ones + "2\x13\x13\x13", ones.substr(2)},
      {ones + "2\b\b\x04\x04", ones + "2"},
  };
  for (const Case& c : cases) {
    MemoryMachine machine;
    Console console(machine);
    console.SetWindow(5, 9, 75, 24);
    console.Write(prompt);
    Type(machine, c.keys + "\r");
    EXPECT_EQ(console.ReadLine(), c.line + "\r\n") << c.keys;
    // Two rows of the 71-column window, joined to 142 characters, so leftovers on either row show.
    const std::string shown = machine.Screen().Text(8, 4, 74) + machine.Screen().Text(9, 4, 74);
    EXPECT_EQ(shown, (prompt + c.line + std::string(142, ' ')).substr(0, 142)) << c.keys;
    // A line of 37 characters has already wrapped, so its line end goes from row 2 to row 3; a
    // shorter one ends on row 2.
    EXPECT_EQ(console.CursorRow(), c.line.size() >= 37 ? 3 : 2) << c.keys;
  }
}

TEST_F(ConsoleTest, ReadLineKeepsAtMost126Characters) {
  Type(machine_, std::string(130, 'a') + "\x04\x06");
  // The backspace makes room for one character: b becomes the 126th and c is dropped.
  Type(machine_, "\bbc\r");
  EXPECT_EQ(console_.ReadLine(), std::string(125, 'a') + "b\r\n");
  EXPECT_EQ(Row(1), std::string(80, 'a'));
  // 80 and 45 a's and the b make 126; the blank after them shows that c was not echoed either.
  EXPECT_EQ(Row(2, 1, 47), std::string(45, 'a') + "b ");
  EXPECT_EQ(console_.CursorRow(), 3);
  Type(machine_, "\x06\r");
  EXPECT_EQ(console_.ReadLine(), std::string(125, 'a') + "b\r\n");
}

TEST_F(ConsoleTest, ReadLineIgnoresOtherKeys) {
  console_.SetWindow(1, 10, 80, 12);
  machine_.PushText("a");
  for (const KeyCode key : {CtrlKey('z'), CtrlKey('c'), KeyCode{0}, kKeyF1, kKeyF10, kKeyLeft,
                            kKeyUp, kKeyHome, kKeyTab, AltKey('o')}) {
    machine_.PushKey(key);
  }
  machine_.PushText("b\r");
  EXPECT_EQ(console_.ReadLine(), "ab\r\n");
  EXPECT_EQ(Row(10, 1, 5), "ab   ");
  EXPECT_EQ(machine_.Tones().size(), 0u);
}

TEST_F(ConsoleTest, ReadLineLeavesMousePressesForTheRunLoop) {
  machine_.PushText("1");
  machine_.PushMouse(MouseEvent::Action::Press, 4, 0);
  machine_.PushText("2\r");
  EXPECT_EQ(console_.ReadLine(), "12\r\n");
  // The press was queued between two keys, yet it is still there after the line has been read past
  // it.
  const InputEvent event = machine_.NextEvent();
  EXPECT_EQ(event.kind, InputEvent::Kind::Mouse);
  EXPECT_EQ(event.mouse, (MouseEvent{MouseEvent::Action::Press, 4, 0}));
}

// A memory machine that notes where the screen's cursor stands each time a key is awaited.
class CursorWatch : public MemoryMachine {
 public:
  struct Place {
    int x;
    int y;
    friend bool operator==(const Place&, const Place&) = default;
  };
  std::vector<Place> places;

 protected:
  InputEvent ReadInput() override {
    // Noted before the key is fetched, so each place is where the cursor stood while waiting, not
    // where that key moved it.
    places.push_back({Screen().CursorX(), Screen().CursorY()});
    return MemoryMachine::ReadInput();
  }
};

// A terminal that cannot hide its cursor shows it at the screen's cursor: that is where the
// next typed character must appear, at the prompt's end, after each echo and erase, on the
// next row once an entry wraps, and at the row after the line once it is read.
TEST(ConsoleCursorTest, TheScreenCursorWaitsWhereTheNextCharacterGoes) {
  const std::string prompt = "      Input the current in amps:  ";  // 34 columns
  const std::string fill(36, '1');
  CursorWatch machine;
  Console console(machine);
  console.SetWindow(5, 9, 75, 24);
  console.WriteLine();
  console.Write(prompt);
  Type(machine, "2\b3" + fill + "45\r");
  console.ReadLine();
  // The window's left column is x 4 and the prompt takes 34, so the first key is awaited at 38.
  // The four places are those before the 2, the backspace, the 3 and the first 1 of the fill.
  std::vector<CursorWatch::Place> expected = {{38, 9}, {39, 9}, {38, 9}, {39, 9}};
  for (int x = 40; x <= 74; ++x)
    expected.push_back({x, 9});
  // The 3 and the 36 ones make 37 characters, which fill the row, so the cursor waits at the start
  // of the next one before the 4 is typed.
  expected.push_back({4, 10});
  expected.push_back({5, 10});
  expected.push_back({6, 10});
  EXPECT_EQ(machine.places, expected);
  EXPECT_EQ(machine.Screen().CursorX(), 4);
  EXPECT_EQ(machine.Screen().CursorY(), 11);
  // Setting a window moves the screen's cursor too, without anything being written.
  console.SetWindow(1, 1, 80, 25);
  EXPECT_EQ(machine.Screen().CursorX(), 0);
  EXPECT_EQ(machine.Screen().CursorY(), 0);
}

TEST(TheConsoleTest, ReturnsTheBoundConsole) {
  MemoryMachine machine;
  Console console(machine);
  BindConsole(&console);
  EXPECT_EQ(&TheConsole(), &console);
  // The console is local to this test, so the binding is dropped before it goes out of scope.
  BindConsole(nullptr);
}

}  // namespace
}  // namespace ixen
