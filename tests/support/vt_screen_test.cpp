/*
 * Pins down the emulator's behaviour that other tests rely on: where text lands, which colours
 * cells get, and which modes are followed. Each case feeds a fresh small screen raw escape
 * sequences and reads the result through VtScreen's accessors, so no state passes from one case to
 * the next.
 */
#include "tests/support/vt_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ixen {
namespace {

struct TextCase {
  const char* name;
  std::vector<std::string> chunks;  // fed one call each
  int row;                          // 1-based
  std::string expected;             // the row's first characters
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class VtScreenText : public ::testing::TestWithParam<TextCase> {};

TEST_P(VtScreenText, RowShowsWhatWasSent) {
  VtScreen screen(10, 4);
  for (const std::string& chunk : GetParam().chunks)
    screen.Feed(chunk);
  // Compares only as many bytes as expected has. Blanks written at its end are therefore checked,
  // as in EraseToEndOfLine, while cells beyond it are not.
  EXPECT_EQ(screen.Text(GetParam().row - 1).substr(0, GetParam().expected.size()),
            GetParam().expected);
}

// The positions count on the 10 by 4 screen. In PendingWrap, a and b fill columns 9 and 10 and c
// wraps to row 2. In RelativeMoves, the cursor goes from row 3, column 3 to row 1, column 5; q
// moves it to column 6, and one step down puts w at row 2, column 6. In ScrollAtBottom, the line
// feed on row 4 scrolls a up to row 3.
INSTANTIATE_TEST_SUITE_P(
    Sequences, VtScreenText,
    ::testing::Values(
        TextCase{"PendingWrap", {"\033[1;9Habc"}, 2, "c"},
        TextCase{"NoWrapUntilNextCharacter", {"\033[1;9Hab\033[1;1Hx"}, 1, "x       ab"},
        TextCase{"InsertIntoLastCell", {"\033[4;9Hb\033[D\033[4ha\033[4l"}, 4, "        ab"},
        TextCase{"InsertCharacters", {"abcd\033[1;2H\033[2@"}, 1, "a  bcd"},
        TextCase{"EraseCharacters", {"abcdef\033[1;2H\033[2X"}, 1, "a  def"},
        TextCase{"DeleteCharacters", {"abcdef\033[1;2H\033[2P"}, 1, "adef  "},
        TextCase{"EraseToEndOfLine", {"abcdef\033[1;3H\033[K"}, 1, "ab        "},
        TextCase{"EraseScreen", {"abc\r\n\033[2Jx"}, 1, "          "},
        TextCase{"Repeat", {"x\033[3b"}, 1, "xxxx "},
        TextCase{"ColumnAndRowAbsolute", {"\033[3d\033[4Gz"}, 3, "   z"},
        TextCase{"RelativeMoves", {"\033[3;3H\033[2A\033[2Cq\033[Bw"}, 2, "     w"},
        TextCase{"SplitUtf8", {"\xe2\x96", "\x91\xe2\x94", "\x80"}, 1, "░─"},
        TextCase{"SplitSequence", {"\033[", "2;", "5Hk"}, 2, "    k"},
        TextCase{"LineGraphics", {"\033(0qx\033(Bq"}, 1, "─│q"},
        TextCase{"ScrollAtBottom", {"\033[4;1Ha\nb"}, 3, "a"},
        TextCase{"ScrollRegion", {"\033[1;1Htop\033[2;3r\033[3;1Hx\n"}, 1, "top"},
        TextCase{"StringsIgnored", {"\033]0;title\007\033P1$r\033\\ok"}, 1, "ok"},
        TextCase{"PrivateModesIgnored", {"\033[?1049h\033[?25l\033[>4;1mhi"}, 1, "hi"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VtScreenColours, SgrSetsAndErasesTakeBackground) {
  VtScreen screen(10, 2);
  // Covers the ways to name a colour: 38;5;12 gives the index outright, 94 is 8 + 4 = 12 and 103
  // is 8 + 3 = 11, 31 and 44 are 1 and 4, and 39;49 returns both to the default, -1.
  screen.Feed(
      "\033[38;5;12;48;5;3mA\033[94;103mB\033[0;31;44mC\033[39;49mD\033[42m\033[2;1H\033[K");
  const std::vector<VtCell> expected = {
      {U'A', 12, 3}, {U'B', 12, 11}, {U'C', 1, 4}, {U'D', -1, -1}};
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(screen.At(x, 0), expected[static_cast<std::size_t>(x)]) << "column " << x + 1;
  // The last cell of row 2 was never written; its green, index 2, can only come from the erase.
  EXPECT_EQ(screen.At(9, 1).background, 2);
}

// What a full-screen program sets on entry and must unset on leaving; a sequence cut short by
// CAN (as a program ended mid-write sends it) changes nothing.
TEST(VtScreenModes, FollowTheScreenCursorAndMouseModes) {
  // The empty case checks that a new screen matches the defaults. The last shows that the modes
  // are independent: leaving the alternate screen does not switch mouse reports off.
  const struct {
    const char* sent;
    VtModes expected;
  } kCases[] = {
      {"", {.alternateScreen = false, .cursorVisible = true, .mouseReports = false}},
      {"\033[?1049h\033[?25l\033[?1002h\033[?1006h",
       {.alternateScreen = true, .cursorVisible = false, .mouseReports = true}},
      {"\033[?1049h\033[?25l\033[?1002h\033[?10\030\033[?1002l\033[?25h\033[?1049l",
       {.alternateScreen = false, .cursorVisible = true, .mouseReports = false}},
      {"\033[?1049h\033[?1000h\033[?1049l",
       {.alternateScreen = false, .cursorVisible = true, .mouseReports = true}},
  };
  for (const auto& c : kCases) {
    VtScreen screen(10, 4);
    screen.Feed(c.sent);
    // Compared as text, so a failure names the modes in words; the text covers all three flags, so
    // no difference is lost.
    EXPECT_EQ(Described(screen.Modes()), Described(c.expected))
        << testing::PrintToString(std::string(c.sent));
  }
}

}  // namespace
}  // namespace ixen
