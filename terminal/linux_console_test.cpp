/*
 * Pins the exact bytes that start and end a tone on the console bell.
 */
#include "terminal/linux_console.h"

#include <gtest/gtest.h>

namespace ixen {
namespace {

TEST(LinuxConsole, ToneSetsPitchAndLengthThenRings) {
  EXPECT_EQ(LinuxConsoleToneOn(799), "\033[10;799]\033[11;1999]\a");
  EXPECT_EQ(LinuxConsoleToneOn(999), "\033[10;999]\033[11;1999]\a");
}

// The \a comes before the resets, so it rings at pitch 0.
TEST(LinuxConsole, ToneOffSilencesAndRestoresTheBell) {
  EXPECT_EQ(LinuxConsoleToneOff(), "\033[10;0]\a\033[10]\033[11]");
}

}  // namespace
}  // namespace ixen
