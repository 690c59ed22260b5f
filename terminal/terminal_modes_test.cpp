/*
 * Checks SuspendKey on termios values built in memory, so the result does not depend on the
 * terminal running the test.
 */
#include "terminal/terminal_modes.h"

#include <gtest/gtest.h>

#include "platform/names_test.h"

namespace ixen {
namespace {

// A new terminal's modes, with the suspend character and the signal flag as in each case.
TEST(TerminalModes, TheSuspendKeyIsTheTerminalsOwnWhereItSendsTheSignal) {
  // 0x7F and 'z' fall to the range check and 0x1B to the Esc check; 0x08 and 0x0D pass both and
  // give 0 as shared keys.
  const struct {
    const char* name;
    cc_t suspend;
    bool signals;
    KeyCode key;
  } kCases[] = {
      {"Ctrl+Z, as a rule", 0x1A, true, CtrlKey('z')},
      {"Ctrl+Y, set by stty susp ^Y", 0x19, true, CtrlKey('y')},
      {"signals off (stty -isig)", 0x1A, false, 0},
      {"none (stty susp undef)", _POSIX_VDISABLE, true, 0},
      {"Backspace's character", 0x7F, true, 0},
      {"Ctrl+H, which Backspace sends too", 0x08, true, 0},
      {"Ctrl+M, which Enter sends", 0x0D, true, 0},
      {"Esc, which starts the keys' sequences", 0x1B, true, 0},
      {"a letter", 'z', true, 0},
  };
  for (const auto& c : kCases) {
    termios modes{};
    // This clears ISIG, so only the cases with signals set have it on.
    cfmakeraw(&modes);
    modes.c_lflag |= ICANON | ECHO;
    if (c.signals) modes.c_lflag |= ISIG;
    modes.c_cc[VSUSP] = c.suspend;
    EXPECT_EQ(Key{SuspendKey(modes)}, Key{c.key}) << c.name;
  }
}

}  // namespace
}  // namespace ixen
