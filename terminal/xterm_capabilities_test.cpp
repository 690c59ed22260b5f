#include "vt/xterm_capabilities.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <term.h>

#include "terminal/terminfo_capabilities.h"

namespace ixen {
namespace {

// The built-in strings are those of the installed xterm-256color description, every one.
TEST(XtermCapabilities, AreThoseOfTheXterm256ColourDescription) {
  int error = 0;
  ASSERT_EQ(setupterm("xterm-256color", STDOUT_FILENO, &error), 0);
  EXPECT_TRUE(XtermCapabilities() == TerminfoCapabilities(ColourDepth::Sixteen, true));
  del_curterm(cur_term);
}

}  // namespace
}  // namespace ixen
