#include "app/program.h"

#include <gtest/gtest.h>

#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

bool ScreenIsBlank(const ScreenBuffer& screen) {
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (screen.At(x, y) != Cell{' ', kPlainAttribute}) return false;
    }
  }
  return true;
}

TEST(Program, QuitRightAfterStartUpLeavesABlankScreenAndExitCodeZero) {
  MemoryMachine machine;
  machine.PushKey(kKeyF1);
  EXPECT_EQ(RunProgram(machine), 0);
  EXPECT_TRUE(ScreenIsBlank(machine.Screen()));
  EXPECT_TRUE(machine.CursorVisible());
}

TEST(Program, EndOfInputEndsTheRunWithTheScreenRestored) {
  MemoryMachine machine;
  machine.PushKey(AltKey('o'));
  EXPECT_EQ(RunProgram(machine), 1);
  EXPECT_TRUE(ScreenIsBlank(machine.Screen()));
}

}  // namespace
}  // namespace ixen
