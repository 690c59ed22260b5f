#include "terminal/terminfo_capabilities.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <term.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/names_test.h"
#include "platform/screen_buffer.h"
#include "vt/input_parser_test.h"
#include "vt/parameter_string.h"
#include "vt/terminal_size.h"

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

// The VT52's description gives cursor and function keys that no built-in string has.
TEST(Terminfo, TheTerminalDescriptionGivesItsKeyStrings) {
  int error = 0;
  ASSERT_EQ(setupterm("vt52", STDOUT_FILENO, &error), 0);
  InputParser parser(TerminfoKeyStrings());
  del_curterm(cur_term);
  parser.Feed("\033A\033B\033C\033D\033P\033Q\033OM");
  Timeout(parser);
  std::string keys;
  while (const auto event = parser.Next())
    keys += (keys.empty() ? "" : " ") + KeyText(event->key);
  EXPECT_EQ(keys, "Up Down Right Left F1 F2 Enter");
}

// The names of the terminal descriptions installed where the library looks for them.
std::set<std::string> InstalledDescriptions() {
  std::set<std::string> names;
  for (const char* folder : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      if (entry.is_regular_file() && entry.path().parent_path().filename().string().size() <= 2)
        names.insert(entry.path().filename().string());
    }
  }
  return names;
}

// Each parameterised string of the loaded description that the writer uses, filled in for
// corner and middle values by FormatParameters and by the library's tiparm; the count.
int CompareWithTheLibrary(const std::string& name) {
  const std::pair<int, int> kValues[] = {{0, 0}, {4, 79}, {24, 0}, {7, 15}, {199, 254}};
  int compared = 0;
  for (const char* capability : {"cup", "hpa", "vpa", "cuf", "ech", "setaf", "setab"}) {
    const char* raw = tigetstr(capability);
    if (raw == nullptr || reinterpret_cast<std::intptr_t>(raw) == -1) continue;
    const std::string text = raw;
    if (text.find("%s") != std::string::npos || text.find("%l") != std::string::npos) continue;
    for (const auto& [first, second] : kValues) {
      const char* filled = tiparm(text.c_str(), first, second);
      const std::string expected = filled == nullptr ? "" : WithoutPadding(filled);
      EXPECT_EQ(FormatParameters(WithoutPadding(text), first, second), expected)
          << name << " " << capability << " " << testing::PrintToString(text) << " " << first << ","
          << second;
      ++compared;
    }
  }
  return compared;
}

// The writer fills in the parameterised strings itself, as the library would: every
// installed description's strings come out as tiparm makes them.
TEST(Terminfo, ParametersAreFilledInAsTheLibraryFillsThem) {
  const std::set<std::string> names = InstalledDescriptions();
  ASSERT_GT(names.size(), 10U);
  int compared = 0;
  for (const std::string& name : names) {
    int error = 0;
    // A description the library refuses (a hardcopy or generic terminal) may still be loaded.
    if (setupterm(name.c_str(), STDOUT_FILENO, &error) == 0)
      compared += CompareWithTheLibrary(name);
    if (cur_term != nullptr) del_curterm(cur_term);
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace ixen
