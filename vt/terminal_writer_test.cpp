/*
 * Checks TerminalWriter in two ways: some tests compare its bytes exactly, others feed them to
 * VtScreen, an emulated terminal, and compare what that shows. The writer sends differences from
 * what it has sent before, so the emulator has to get the updates in order with none left out.
 * Capabilities are adjusted before a writer is built, which is how one set of xterm strings stands
 * for terminals with fewer abilities.
 */
#include "vt/terminal_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/vt_screen.h"
#include "vt/cp437.h"
#include "vt/xterm_capabilities.h"

namespace ixen {
namespace {

// xterm-256color's built-in strings (16 colours, background colour erase, deferred wrap), with
// the plain strings for the alternate screen and the shown cursor that the cases below expect.
TerminalCapabilities Xterm() {
  TerminalCapabilities capabilities = XtermCapabilities();
  capabilities.enterScreen = "\033[?1049h";
  capabilities.leaveScreen = "\033[?1049l";
  capabilities.showCursor = "\033[?25h";
  return capabilities;
}

using Adjust = void (*)(TerminalCapabilities&);

// Positions count from 0 while the escape sequences count from 1: {3, 1, 'A'} is reached with
// "\033[2;4H".
struct Put {
  int x;
  int y;
  std::uint8_t ch;
  std::uint8_t attr = kPlainAttribute;
};

void Apply(ScreenBuffer& screen, const std::vector<Put>& puts) {
  for (const Put& put : puts)
    screen.Put(put.x, put.y, {put.ch, put.attr});
}

// Both ends are included: x0 = 0 and x1 = 19 fill a row of 20.
std::vector<Put> Row(int y, int x0, int x1, std::uint8_t ch) {
  std::vector<Put> puts;
  for (int x = x0; x <= x1; ++x)
    puts.push_back({x, y, ch});
  return puts;
}

// A blank 07h screen 20 by 3 is shown, then `before` drawn; the case's bytes are those of the
// next update, after `after` (and, when asked, a new size or Invalidate()).
struct UpdateCase {
  const char* name;
  std::vector<Put> before;
  std::vector<Put> after;
  std::string bytes;
  // Runs before the writer takes its copy of the capabilities; the default leaves them as they
  // are.
  Adjust adjust = [](TerminalCapabilities&) {};
  bool invalidate = false;
  int newWidth = 0;  // 0: same size
  int newHeight = 0;
};

TEST(TerminalWriter, SendsOnlyWhatChanged) {
  // The gap and blank rows follow from byte counts. After 'A' at column 3 the cursor is at 4:
  // column 6 is two blanks away, cheaper than a move, while column 15 is 11 away, over the limit
  // of 8 for rewriting. Twelve blanks cost 5 bytes for "\033[12X" plus 4 for a later move, 9 in
  // all and less than 12, so they are erased; three blanks would cost 4 + 4 and are written.
  // Erasing to the end of the row carries no such extra cost.
  const UpdateCase kCases[] = {
      {"one changed cell", {}, {{3, 1, 'A'}}, "\033[2;4HA"},
      {"the cell right after the cursor", {{3, 1, '1'}}, {{4, 1, '2'}}, "2"},
      {"a short gap is written again", {{3, 1, 'A'}}, {{6, 1, 'B'}}, "  B"},
      {"a long gap is jumped", {{3, 1, 'A'}}, {{15, 1, 'B'}}, "\033[16GB"},
      {"same column, next row", {{3, 1, 'A'}}, {{4, 2, 'B'}}, "\033[3dB"},
      {"colours set when they change",
       {},
       {{3, 1, 'A', Attribute(kBlue, kYellow)}, {4, 1, 'B', Attribute(kBlue, kLightRed)}},
       "\033[2;4H\033[93m\033[44mA\033[91mB"},
      {"8 colours: bright is bold, colours again after the reset",
       {},
       {{3, 1, 'A', Attribute(kBlack, kYellow)}, {4, 1, 'B', kPlainAttribute}},
       "\033[2;4H\033[1m\033[33mA\033(B\033[m\033[37m\033[40mB",
       [](TerminalCapabilities& c) { c.depth = ColourDepth::Eight; }},
      {"no colour: reverse on light grey, bold when bright",
       {},
       {{3, 1, 'A', Attribute(kLightGrey, kBlack)},
        {4, 1, 'B', Attribute(kBlack, kWhite)},
        {5, 1, 'C', kPlainAttribute}},
       "\033[2;4H\033[7mA\033(B\033[m\033[1mB\033(B\033[mC",
       [](TerminalCapabilities& c) { c.depth = ColourDepth::None; }},
      {"bottom-right cell with deferred wrap", {}, {{19, 2, 'X'}}, "\033[3;20HX"},
      {"bottom-right cell with the margins off around it",
       {},
       {{19, 2, 'X'}},
       "\033[3;20H\033[?7lX\033[?7h",
       [](TerminalCapabilities& c) { c.deferredWrap = false; }},
      {"bottom-right cell skipped when it would scroll",
       {},
       {{19, 2, 'X'}},
       "",
       [](TerminalCapabilities& c) {
         c.deferredWrap = false;
         // Without deferred wrap the corner needs both margin strings; with one missing DrawCell
         // returns before it sends a move or a colour, hence the empty result.
         c.marginsOff.clear();
       }},
      {"after the last column the cursor is placed again",
       {},
       {{19, 0, 'X'}, {19, 1, 'Y'}},
       "\033[20GX\033[2;20HY"},
      {"a run of blanks is erased", Row(1, 0, 19, 'A'), Row(1, 0, 11, ' '), "\033[2;1H\033[12X"},
      {"blanks to the end of the row", Row(1, 0, 19, 'A'), Row(1, 5, 19, ' '), "\033[2;6H\033[K"},
      {"a few blanks are written", Row(1, 0, 19, 'A'), Row(1, 2, 4, ' '), "\033[2;3H   "},
      {"line drawing outside UTF-8",
       {},
       {{0, 1, 0xDA}, {1, 1, 0xC4}, {2, 1, 'A'}, {3, 1, 0xB0}, {4, 1, 0x82}, {5, 1, 0x1B}},
       "\033[2d\033(0lq\033(BA\033(0a\033(B??",
       [](TerminalCapabilities& c) { c.utf8 = false; }},
      {"UTF-8 glyphs, control bytes as their symbols",
       {},
       {{0, 1, 0xDA}, {1, 1, 0x1B}, {2, 1, 0xB0}},
       "\033[2d┌←░"},
      {"everything again after Invalidate()",
       {{3, 1, 'A', Attribute(kBlue, kYellow)}},
       {},
       "\033(B\033[m\033[37m\033[40m\033[H\033[2J\033[2;4H\033[93m\033[44mA",
       [](TerminalCapabilities&) {},
       true},
      {"everything again at a new size",
       {{3, 1, 'A', Attribute(kBlue, kYellow)}},
       {},
       "\033[37m\033[40m\033[H\033[2J\033[2;4H\033[93m\033[44mA",
       [](TerminalCapabilities&) {},
       false,
       10,
       2},
  };
  for (const UpdateCase& c : kCases) {
    TerminalCapabilities capabilities = Xterm();
    c.adjust(capabilities);
    TerminalWriter writer(capabilities);
    ScreenBuffer screen(20, 3);
    // The first update clears the terminal and sets the plain colours. Its bytes are dropped here,
    // as they would otherwise stand in front of each case's own.
    writer.Update(screen);
    Apply(screen, c.before);
    // Also places the cursor for the case: drawing at column 3 leaves it at column 4 of that row.
    writer.Update(screen);
    if (c.invalidate) writer.Invalidate();
    // A new size starts a redraw but keeps the known attributes, so that row's bytes begin with
    // colours, while the Invalidate() row begins with the reset string.
    if (c.newWidth != 0) screen.Resize(c.newWidth, c.newHeight);
    Apply(screen, c.after);
    // The cursor counts as hidden in these cases, so no closing cursor move appears in the bytes.
    EXPECT_EQ(writer.Update(screen), c.bytes) << c.name;
    EXPECT_EQ(writer.Update(screen), "") << c.name << ": nothing changed since";
  }
}

TEST(TerminalWriter, TakesOverTheTerminalAndGivesItBack) {
  constexpr const char* kModesOn =
      "\033[?1036s\033[?1036h\033[?1000h\033[?1002h\033[?1006h\033[?2004h";
  // The exact reverse of the order in which the modes were turned on.
  constexpr const char* kModesOff = "\033[?2004l\033[?1006l\033[?1002l\033[?1000l\033[?1036r";
  TerminalWriter writer(Xterm());
  // SetCursorVisible has not been called yet, so Enter() hides the cursor; after the call below it
  // sends the show string in the same place.
  EXPECT_EQ(writer.Enter(), std::string("\033[?1049h\033[?25l") + kModesOn);
  EXPECT_EQ(writer.Leave(), std::string(kModesOff) + "\033(B\033[m\033[?25h\033[?1049l");
  EXPECT_EQ(writer.SetCursorVisible(true), "\033[?25h");
  EXPECT_EQ(writer.SetCursorVisible(true), "");
  EXPECT_EQ(writer.Enter(), std::string("\033[?1049h\033[?25h") + kModesOn);
  EXPECT_EQ(writer.HomeCursor(), "\033[1;1H");

  TerminalCapabilities ascii = Xterm();
  ascii.utf8 = false;
  ascii.enableLineDrawing = "\033)0";
  const TerminalWriter asciiWriter(ascii);
  EXPECT_EQ(asciiWriter.Enter(), std::string("\033[?1049h\033)0\033[?25l") + kModesOn);
  // The first "\033(B" leaves the line-drawing set; the second is the start of the reset string,
  // which is sent whole.
  EXPECT_EQ(asciiWriter.Leave(), std::string(kModesOff) + "\033(B\033(B\033[m\033[?25h\033[?1049l");

  // Without the mouse (under GNU screen) only the mouse modes are left out.
  TerminalCapabilities noMouse = Xterm();
  noMouse.mouse = false;
  const TerminalWriter noMouseWriter(noMouse);
  EXPECT_EQ(noMouseWriter.Enter(), "\033[?1049h\033[?25l\033[?1036s\033[?1036h\033[?2004h");
  EXPECT_EQ(noMouseWriter.Leave(), "\033[?2004l\033[?1036r\033(B\033[m\033[?25h\033[?1049l");

  // A terminal without xterm's modes or a paste string gets none of them.
  TerminalCapabilities plain = Xterm();
  // This flag drops the mouse modes as well, although mouse is still true. Bracketed paste does
  // not depend on it and has to be cleared through its own strings.
  plain.xtermModes = false;
  plain.pasteOn.clear();
  plain.pasteOff.clear();
  const TerminalWriter plainWriter(plain);
  EXPECT_EQ(plainWriter.Enter(), "\033[?1049h\033[?25l");
  EXPECT_EQ(plainWriter.Leave(), "\033(B\033[m\033[?25h\033[?1049l");
}

TEST(TerminalWriter, AsksForAWindowSizeOnlyWhereTheTerminalTakesXtermsRequest) {
  // The request takes the height first, the reverse of TerminalSize: {80, 25} becomes "8;25;80".
  EXPECT_EQ(TerminalWriter(Xterm()).ResizeWindow({80, 25}), "\033[8;25;80t");
  EXPECT_EQ(TerminalWriter(Xterm()).ResizeWindow({132, 43}), "\033[8;43;132t");
  TerminalCapabilities plain = Xterm();
  plain.xtermModes = false;
  EXPECT_EQ(TerminalWriter(plain).ResizeWindow({80, 25}), "");
  TerminalCapabilities eterm = Xterm();
  // xtermModes stays on here, to show that either flag by itself is enough to suppress the
  // request.
  eterm.windowResize = false;
  EXPECT_EQ(TerminalWriter(eterm).ResizeWindow({80, 25}), "");
}

// Where the terminal shows its cursor, every update leaves it at the screen's cursor, the
// cell where the next typed character appears; where it is hidden, it is not moved for that.
TEST(TerminalWriter, AShownCursorStandsAtTheScreensCursor) {
  // With no string to hide the cursor, CursorShows() is true although nobody asked for a visible
  // cursor.
  const auto cannotHide = [](TerminalCapabilities& c) { c.hideCursor.clear(); };
  const struct {
    const char* name;
    Adjust adjust;
    std::vector<Put> puts;
    int x;
    int y;
  } kCases[] = {
      {"after the prompt", cannotHide, Row(1, 2, 9, 'p'), 10, 1},
      {"away from the last cell drawn", cannotHide, Row(2, 0, 5, 'e'), 15, 0},
      {"after a cell in the last column", cannotHide, {{19, 0, 'X'}}, 3, 2},
      {"nothing drawn, only the cursor moved", cannotHide, {}, 7, 2},
      {"the bottom-right cell", cannotHide, {}, 19, 2},
  };
  for (const auto& c : kCases) {
    TerminalCapabilities capabilities = Xterm();
    c.adjust(capabilities);
    TerminalWriter writer(capabilities);
    VtScreen terminal(20, 3);
    ScreenBuffer screen(20, 3);
    // Away from the corner where clearing leaves the cursor, so the first update already has to
    // move it.
    screen.PlaceCursor(1, 1);
    terminal.Feed(writer.Update(screen));
    EXPECT_EQ(terminal.CursorX(), 1) << c.name;
    EXPECT_EQ(terminal.CursorY(), 1) << c.name;
    Apply(screen, c.puts);
    screen.PlaceCursor(c.x, c.y);
    terminal.Feed(writer.Update(screen));
    EXPECT_EQ(terminal.CursorX(), c.x) << c.name;
    EXPECT_EQ(terminal.CursorY(), c.y) << c.name;
    // Holds for the cursor too: MoveTo sends nothing when the cursor is known to be in place.
    EXPECT_EQ(writer.Update(screen), "") << c.name << ": nothing changed since";
  }

  // Shown on request on a terminal that can hide it: the same.
  TerminalWriter shown(Xterm());
  // The returned bytes are not fed to the emulator, as this part compares the cursor's position
  // alone.
  shown.SetCursorVisible(true);
  VtScreen terminal(20, 3);
  ScreenBuffer screen(20, 3);
  screen.PlaceCursor(12, 2);
  terminal.Feed(shown.Update(screen));
  EXPECT_EQ(terminal.CursorX(), 12);
  EXPECT_EQ(terminal.CursorY(), 2);

  // Hidden, or off the screen after a resize: the cursor goes nowhere on its own account.
  for (const bool hidden : {true, false}) {
    TerminalCapabilities capabilities = Xterm();
    if (!hidden) cannotHide(capabilities);
    TerminalWriter writer(capabilities);
    ScreenBuffer screen(20, 3);
    writer.Update(screen);
    screen.Put(3, 1, {'A', 0x07});
    // Column 25 lies outside the 20 columns, so Contains() fails and the closing move is left out,
    // as it is for the hidden cursor at column 15.
    screen.PlaceCursor(hidden ? 15 : 25, 2);
    EXPECT_EQ(writer.Update(screen), "\033[2;4HA") << (hidden ? "hidden" : "off the screen");
  }
}

// The notice replaces whatever was shown, in the terminal's default colours; the next
// update draws every cell again.
TEST(TerminalWriter, ANoticeClearsTheTerminalAndIsDrawnOverAfterwards) {
  TerminalWriter writer(Xterm());
  VtScreen terminal(20, 3);
  ScreenBuffer screen(20, 3);
  Apply(screen, Row(1, 0, 19, 'A'));
  // High four bits background, low four foreground: 0x1E is yellow on blue, which the terminal
  // numbers 11 and 4, as checked at the end.
  screen.Put(0, 1, {'A', 0x1E});
  terminal.Feed(writer.Update(screen));
  // Notice lines count from 1, so row 1, column 3 appears at x = 2, y = 0.
  terminal.Feed(writer.Notice({{1, 3, "too"}, {3, 18, "sma"}}));
  EXPECT_EQ(terminal.Text(0), "  too               ");
  EXPECT_EQ(terminal.Text(1), std::string(20, ' '));
  EXPECT_EQ(terminal.Text(2), "                 sma");
  EXPECT_EQ(terminal.At(2, 0), (VtCell{.ch = U't'}));
  // The screen has not changed since its last update. Its cells go out again because Notice() made
  // the writer forget them.
  terminal.Feed(writer.Update(screen));
  EXPECT_EQ(terminal.Text(0), std::string(20, ' '));
  EXPECT_EQ(terminal.Text(1), std::string(20, 'A'));
  EXPECT_EQ(terminal.At(0, 1), (VtCell{.ch = U'A', .foreground = 11, .background = 4}));
}

// What the emulated terminal should show for a cell.
VtCell Expected(Cell cell, ColourDepth depth) {
  const CellStyle style = StyleFor(cell.attr, depth);
  return {.ch = Cp437ToUnicode(cell.ch),
          .foreground = style.foreground,
          .background = style.background,
          .bold = style.bold,
          .reverse = style.reverse};
}

// The first cell the terminal shows otherwise than the screen, or "" for none.
std::string Difference(const VtScreen& terminal, const ScreenBuffer& screen, ColourDepth depth) {
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      const VtCell shown = terminal.At(x, y);
      const VtCell expected = Expected(screen.At(x, y), depth);
      if (shown != expected) {
        return "cell " + std::to_string(x) + "," + std::to_string(y) + ": U+" +
               std::to_string(shown.ch) + " fg " + std::to_string(shown.foreground) + " bg " +
               std::to_string(shown.background) + (shown.bold ? " bold" : "") +
               (shown.reverse ? " reverse" : "") + ", expected U+" + std::to_string(expected.ch) +
               " fg " + std::to_string(expected.foreground) + " bg " +
               std::to_string(expected.background);
      }
    }
  }
  return {};
}

// Runs of one character in one attribute written over the screen, the kind of change pages,
// menus and entries make; blanks and line drawing are frequent, as on the real screens.
void Scribble(ScreenBuffer& screen, std::mt19937& random) {
  // Four of the ten entries are blank to the writer, which treats 0x00 like a space. The index
  // below is taken modulo 10 and has to follow the length of this list.
  constexpr std::uint8_t kCommon[] = {' ', ' ', ' ', 'A', 'z', 0xC4, 0xB3, 0xB0, 0xDA, 0x00};
  std::uniform_int_distribution<int> runs(1, 12);
  std::uniform_int_distribution<int> length(1, 30);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int run = runs(random); run > 0; --run) {
    const int y = std::uniform_int_distribution<int>(0, screen.Height() - 1)(random);
    const int x = std::uniform_int_distribution<int>(0, screen.Width() - 1)(random);
    // True for 200 of 256 values, a little over three quarters; the other runs may use any CP437
    // byte, control codes included.
    const bool common = byte(random) < 200;
    const auto ch = static_cast<std::uint8_t>(common ? kCommon[byte(random) % 10] : byte(random));
    // A quarter of the runs are plain, so that equal blanks long enough to erase turn up among the
    // random attributes.
    const auto attr =
        static_cast<std::uint8_t>(byte(random) % 4 == 0 ? kPlainAttribute : byte(random));
    for (int i = length(random); i > 0; --i) {
      const int at = x + i - 1;
      // On 80 columns, x = 70 and i = 15 give at = 84: column 4 of the following row.
      screen.Put(at % screen.Width(), at / screen.Width() == 0 ? y : (y + 1) % screen.Height(),
                 {ch, attr});
    }
  }
}

TEST(TerminalWriter, TheTerminalShowsEveryCellAndColour) {
  const struct {
    const char* name;
    Adjust adjust;
  } kTerminals[] = {
      {"16 colours", [](TerminalCapabilities&) {}},
      {"8 colours, no deferred wrap",
       [](TerminalCapabilities& c) {
         c.depth = ColourDepth::Eight;
         // The bottom-right cell is then drawn with the margins turned off around it; a scroll
         // there would shift the rows and show up as a difference.
         c.deferredWrap = false;
       }},
      {"no colour, no erase in colour",
       [](TerminalCapabilities& c) {
         c.depth = ColourDepth::None;
         // Blanks without bold or reverse are still erased on this terminal, because with no
         // colours an erased cell cannot get a wrong background.
         c.backColourErase = false;
       }},
      {"16 colours, no erase in colour, no cursor shortcuts",
       [](TerminalCapabilities& c) {
         c.backColourErase = false;
         c.columnAddress.clear();
         c.rowAddress.clear();
         // Leaves MoveTo with the full cursor address and the rewriting of short gaps.
         c.cursorRight.clear();
       }},
  };
  for (const auto& [name, adjust] : kTerminals) {
    TerminalCapabilities capabilities = Xterm();
    adjust(capabilities);
    TerminalWriter writer(capabilities);
    VtScreen terminal(80, 25);
    ScreenBuffer screen(80, 25);
    // A fixed seed gives each terminal the same changes and lets a failing step be repeated.
    std::mt19937 random(20261220);
    for (int step = 0; step < 40; ++step) {
      // The emulator keeps what it showed after step 19, so the redraw has to replace old content
      // and not just fill an empty screen.
      if (step == 20) writer.Invalidate();
      Scribble(screen, random);
      const std::string bytes = writer.Update(screen);
      terminal.Feed(bytes);
      // Stops the test at the first difference, since later steps build on the same emulated
      // screen and would repeat it.
      ASSERT_EQ(Difference(terminal, screen, capabilities.depth), "") << name << ", step " << step;
      // Such a terminal clears to its default colours. The writer would then record the cells as
      // having the screen's colours and never correct them, so the clear string must not be sent.
      if (!capabilities.backColourErase && capabilities.depth != ColourDepth::None) {
        ASSERT_EQ(bytes.find("\033[2J"), std::string::npos)
            << name << ": erased in default colours";
      }
    }
  }
}

TEST(TerminalWriter, TheLineDrawingSetShowsTheFrame) {
  // The frame and the set's other symbols. Bold and plain cells by turns, so that every reset
  // leaves the line-drawing set as well.
  const struct {
    std::uint8_t ch;
    char32_t shown;
  } kCases[] = {
      {0xDA, U'┌'}, {0xC4, U'─'}, {0xBF, U'┐'}, {0xB3, U'│'}, {0xC0, U'└'},
      {0xD9, U'┘'}, {0xB0, U'▒'}, {'A', U'A'},  {0x82, U'?'}, {0x1B, U'?'},
      {0xF8, U'°'}, {0xF1, U'±'}, {0xE3, U'π'}, {0x9C, U'£'}, {0xFA, U'·'},
  };
  TerminalCapabilities capabilities = Xterm();
  capabilities.utf8 = false;
  // With 8 colours a bright foreground is sent as bold, which is what makes kWhite and kLightGrey
  // differ in the cells below.
  capabilities.depth = ColourDepth::Eight;
  TerminalWriter writer(capabilities);
  // The 15 cases end one short of the last column, so no cell here depends on how the terminal
  // wraps.
  VtScreen terminal(16, 2);
  ScreenBuffer screen(16, 2);
  int x = 0;
  for (const auto& [ch, shown] : kCases) {
    // Bold goes off only through the reset string, so each odd column comes after a reset and has
    // to enter the line-drawing set again if it needs it.
    screen.Put(x, 1, {ch, x % 2 == 0 ? Attribute(kBlue, kWhite) : Attribute(kBlue, kLightGrey)});
    ++x;
  }
  terminal.Feed(writer.Update(screen));
  x = 0;
  for (const auto& [ch, shown] : kCases) {
    // 0xB0 is the light shade ░ but is expected as ▒, because the shades share the letter a.
    EXPECT_EQ(terminal.At(x, 1).ch, shown) << "CP437 " << int{ch};
    EXPECT_EQ(terminal.At(x, 1).bold, x % 2 == 0) << "CP437 " << int{ch};
    ++x;
  }
  // Row 0 gets no characters from the test, so it has to stay blank.
  EXPECT_EQ(terminal.At(0, 0).ch, U' ');
}

}  // namespace
}  // namespace ixen
