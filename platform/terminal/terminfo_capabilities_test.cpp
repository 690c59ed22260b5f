#include "platform/terminal/terminfo_capabilities.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <term.h>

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

}  // namespace
}  // namespace ixen
