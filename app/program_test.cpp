/*
 * Plays whole runs of the program on an in-memory machine: keys and resizes are queued first, then
 * RunProgram consumes them, and its exit code and the screen it leaves are checked. F1 ends a run
 * with 0, a queue that runs dry ends it with 1. Since the screen is blank again after a run, what
 * was shown meanwhile is checked from copies taken at the reads of input. The last test needs no
 * machine and calls FullScreenOptions alone.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

bool ScreenIsBlank(const ScreenBuffer& screen) {
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      // The attribute is compared too, so a space left in another colour counts as not blank.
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
  // Alt+O is the only input, so the read after it finds the queue empty.
  machine.PushKey(AltKey('o'));
  EXPECT_EQ(RunProgram(machine), 1);
  EXPECT_TRUE(ScreenIsBlank(machine.Screen()));
}

bool Shows(const ScreenBuffer& screen, std::string_view text) {
  for (int y = 0; y < screen.Height(); ++y) {
    // Rows are searched one at a time, so text that runs over two rows is not found.
    if (screen.Text(y).find(text) != std::string::npos) return true;
  }
  return false;
}

// The screen as it stood at each read of input.
class WatchedMachine : public MemoryMachine {
 public:
  using MemoryMachine::MemoryMachine;
  std::vector<ScreenBuffer> seen;

 protected:
  InputEvent ReadInput() override {
    // The copy is taken before the event is handed out, so seen[i] is the screen after i events
    // have been handled.
    seen.push_back(Screen());
    return MemoryMachine::ReadInput();
  }
};

// In a window below 80x25 nothing is drawn and keys do nothing until it is large enough; then
// the start-up screen comes and the keys act. F1 ends the wait with exit code 0.
TEST(Program, StartsOnceTheWindowIsLargeEnough) {
  WatchedMachine machine(80, 24);
  for (const KeyCode key : {kKeyF4, AltKey('o'), KeyForChar('v'), kKeyEnter})
    machine.PushKey(key);
  // Tall enough but one column too narrow, so the wait has to go on; 80x24 above was one row
  // short.
  machine.PushResize(79, 30);
  machine.PushResize(80, 25);
  machine.PushKey(kKeyF4);
  machine.PushKey(kKeyF1);
  EXPECT_EQ(RunProgram(machine), 0);
  // Four keys, two resizes, F4 and F1 make eight reads; the indexes below rely on that count.
  ASSERT_EQ(machine.seen.size(), 8u);
  // Read 5 is the one that hands out the 80x25 size, so its copy is still blank and the first
  // drawn screen is seen[6].
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_TRUE(ScreenIsBlank(machine.seen[i])) << "read " << i;
  const ScreenBuffer& started = machine.seen[6];
  ASSERT_EQ(started.Width(), 80);
  ASSERT_EQ(started.Height(), 25);
  EXPECT_TRUE(Shows(started, "Ixen 2.15"));
  EXPECT_NE(started.Text(24).find("F1 Exit"), std::string::npos) << started.Text(24);
  // The keys pressed during the wait must be dropped, not saved up: the early F4 would otherwise
  // have brought this page already.
  EXPECT_FALSE(Shows(started, "What is the Ohms Law?"));
  EXPECT_TRUE(Shows(machine.seen[7], "What is the Ohms Law?"));
}

TEST(Program, F1OrTheEndOfInputEndsTheWaitForALargerWindow) {
  for (const bool f1 : {true, false}) {
    MemoryMachine machine(80, 24);
    machine.PushKey(kKeyF2);
    if (f1) machine.PushKey(kKeyF1);
    EXPECT_EQ(RunProgram(machine), f1 ? 0 : 1);
    EXPECT_TRUE(ScreenIsBlank(machine.Screen()));
    // An empty queue shows that F2 was read and did not end the wait by itself.
    EXPECT_EQ(machine.PendingInput(), 0u);
  }
}

// Without arguments, or with -e alone, Ixen is the full-screen calculator.
TEST(Program, LeavesTheFullScreenCalculatorToNoArgumentsOrEngineeringAlone) {
  using Arguments = std::vector<std::string_view>;
  EXPECT_EQ(FullScreenOptions(Arguments{}).value().engineering, false);
  EXPECT_EQ(FullScreenOptions(Arguments{"-e"}).value().engineering, true);
  EXPECT_EQ(FullScreenOptions(Arguments{"--engineering"}).value().engineering, true);
  // One further argument is enough to refuse, even beside -e, and so is a value given to the long
  // form.
  for (const Arguments& arguments :
       {Arguments{"-t"}, Arguments{"-e", "-t"}, Arguments{"-et"}, Arguments{"-e", "--help"},
        Arguments{"--engineering=yes"}, Arguments{"-e", "ac-rms", "1"}}) {
    EXPECT_FALSE(FullScreenOptions(arguments).has_value())
        << "arguments: " << ::testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace ixen
