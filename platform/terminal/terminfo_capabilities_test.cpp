#include "platform/terminal/terminfo_capabilities.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <term.h>

#include <array>
#include <string>

#include "platform/screen_buffer.h"
#include "platform/terminal/terminal_size.h"

namespace ixen {
namespace {

TEST(Terminfo, PaddingIsLeftOut) {
  const struct {
    std::string_view text;
    std::string_view bytes;
  } kCases[] = {
      {"\033[K$<3>", "\033[K"},
      {"\033[H\033[J$<50>", "\033[H\033[J"},
      {"\033[m\017$<2>x$<5*/>", "\033[m\017x"},
      {"$<1.5>\033[A$<20/>", "\033[A"},
      {"$<>", "$<>"},  // not padding: no delay in it
      {"$<x>y", "$<x>y"},
      {"a$<5", "a$<5"},
      {"$$<5>>", "$>"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(WithoutPadding(c.text), c.bytes) << testing::PrintToString(std::string(c.text));
  }
}

// The DEC VT100's description pads most of its strings.
TEST(Terminfo, CapabilitiesComeWithoutPadding) {
  int error = 0;
  ASSERT_EQ(setupterm("vt100", STDOUT_FILENO, &error), 0);
  const TerminalCapabilities capabilities = TerminfoCapabilities(ColourDepth::None, false);
  EXPECT_EQ(capabilities.cursorAddress, "\033[%i%p1%d;%p2%dH");
  EXPECT_EQ(capabilities.clearScreen, "\033[H\033[J");
  EXPECT_EQ(capabilities.eraseLine, "\033[K");
  EXPECT_EQ(capabilities.resetAttributes, "\033[m\017");
  EXPECT_EQ(capabilities.lineDrawingChars, "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~");
  EXPECT_EQ(TerminfoString("kf1"), "\033OP");
  EXPECT_EQ(TerminfoString("smcup"), "");
  del_curterm(cur_term);
}

// xterm's private modes (mouse tracking, bracketed paste, Meta as Esc with the user's setting
// saved and given back) go to the terminals whose descriptions say they speak them, and to
// no other: a VT52 would show them as text.
TEST(Terminfo, XtermModesGoOnlyToTerminalsThatSpeakThem) {
  const struct {
    const char* term;
    bool xterm;
  } kCases[] = {
      {"xterm", true},  {"xterm-256color", true}, {"xterm-mono", true}, {"tmux-256color", true},
      {"screen", true}, {"rxvt-unicode", true},   {"linux", true},      {"vt52", false},
      {"vt100", false}, {"vt220", false},         {"ansi", false},
  };
  for (const auto& [term, xterm] : kCases) {
    int error = 0;
    ASSERT_EQ(setupterm(term, STDOUT_FILENO, &error), 0) << term;
    const TerminalWriter writer(TerminfoCapabilities(ColourDepth::Sixteen, true));
    const std::string enter = writer.Enter();
    const std::string leave = writer.Leave();
    del_curterm(cur_term);
    if (xterm) {
      EXPECT_NE(enter.find("\033[?1036s\033[?1036h"), std::string::npos) << term;
      EXPECT_NE(enter.find("\033[?1000h\033[?1002h\033[?1006h"), std::string::npos) << term;
      EXPECT_NE(enter.find("\033[?2004h"), std::string::npos) << term;
      EXPECT_NE(leave.find("\033[?1036r"), std::string::npos) << term;
      EXPECT_NE(leave.find("\033[?1006l\033[?1002l\033[?1000l"), std::string::npos) << term;
      EXPECT_NE(leave.find("\033[?2004l"), std::string::npos) << term;
    } else {
      for (const char* mode : {"1036", "1000", "1002", "1006", "2004"}) {
        EXPECT_EQ(enter.find(mode), std::string::npos) << term << " gets " << mode;
        EXPECT_EQ(leave.find(mode), std::string::npos) << term << " gets " << mode;
      }
    }
  }
}

// A VT52 knows no "ESC [" at all: nothing the writer sends it may hold one.
TEST(Terminfo, AVt52GetsOnlyItsOwnControls) {
  int error = 0;
  ASSERT_EQ(setupterm("vt52", STDOUT_FILENO, &error), 0);
  TerminalWriter writer(TerminfoCapabilities(ColourDepth::None, false));
  del_curterm(cur_term);
  ScreenBuffer screen(80, 25);
  screen.Put(5, 3, {0xDA, 0x70});
  screen.Put(79, 24, {'X', 0x0F});
  screen.PlaceCursor(10, 12);
  const std::string bytes = writer.Enter() + writer.Update(screen) +
                            writer.Notice(SmallWindowNotice({70, 20})) + writer.Leave();
  EXPECT_EQ(bytes.find("\033["), std::string::npos) << testing::PrintToString(bytes);
  EXPECT_NE(bytes.find("\033Y,*"), std::string::npos) << "the cursor placed at 10,12";
}

// A direct-colour description's own setaf would send colour 9 (light blue) as the RGB value
// 0:0:9, nearly black: every description, direct or not, gets the 16 colours as SGR 30-37 and
// 90-97, the backgrounds as 40-47.
TEST(Terminfo, TheSixteenColoursAreTheSameOnDirectColourTerminals) {
  constexpr std::array<int, 16> kForegrounds = {30, 34, 32, 36, 31, 35, 33, 37,
                                                90, 94, 92, 96, 91, 95, 93, 97};
  constexpr std::array<int, 8> kBackgrounds = {40, 44, 42, 46, 41, 45, 43, 47};
  for (const char* term : {"xterm-direct", "kitty-direct", "konsole-direct", "vte-direct",
                           "mlterm-direct", "st-direct", "xterm-256color"}) {
    int error = 0;
    ASSERT_EQ(setupterm(term, STDOUT_FILENO, &error), 0) << term << " is not installed";
    TerminalWriter writer(TerminfoCapabilities(DepthFor(tigetnum("colors"), false), true));
    del_curterm(cur_term);
    for (int foreground = 0; foreground < 16; ++foreground) {
      for (int background = 0; background < 8; ++background) {
        ScreenBuffer screen(1, 1);
        screen.Put(0, 0, {'X', Attribute(background, foreground)});
        writer.Invalidate();
        const std::string bytes = writer.Update(screen);
        const std::string expected = "\033[" + std::to_string(kForegrounds[foreground]) + "m\033[" +
                                     std::to_string(kBackgrounds[background]) + "mX";
        EXPECT_NE(bytes.find(expected), std::string::npos)
            << term << " " << foreground << " on " << background << ": "
            << testing::PrintToString(bytes);
      }
    }
  }
}

}  // namespace
}  // namespace ixen
