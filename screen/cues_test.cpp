/*
 * Runs each cue on a fresh in-memory machine and compares its tones with a table, then checks the
 * clock and that cursor, window, colours and flush count are unchanged.
 */
#include "screen/cues.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/bound_console_test.h"

namespace ixen {
namespace {

using Tone = MemoryMachine::Tone;

TEST(CuesTest, TonesOnTheClockAndConsoleStateUntouched) {
  struct Case {
    const char* name;
    void (*cue)();
    std::vector<Tone> tones;
  };
  // Pairs are a time in ms and a frequency, 0 for off: {100, 999} follows 50 ms of tone and 50 ms
  // of pause.
  const std::vector<Case> cases = {
      {"one", OneToneCue, {{0, 799}, {50, 0}}},
      {"two", TwoToneCue, {{0, 799}, {50, 0}, {100, 999}, {150, 0}}},
  };
  for (const Case& c : cases) {
    BoundConsole bound;
    bound.console.SetWindow(5, 9, 75, 24);
    bound.console.SetForeground(14);
    bound.console.Write("abc");
    // Taken after Write, so only a flush by the cue counts.
    const int flushes = bound.machine.FlushCount();
    c.cue();
    EXPECT_EQ(bound.machine.Tones(), c.tones) << c.name;
    EXPECT_EQ(bound.machine.NowMs(), c.tones.back().atMs) << c.name;
    EXPECT_EQ(bound.console.CursorColumn(), 4) << c.name;
    EXPECT_EQ(bound.console.CursorRow(), 1) << c.name;
    EXPECT_EQ(bound.console.WindowLeft(), 5) << c.name;
    EXPECT_EQ(Attr{bound.console.Attribute()}, Attr{Attribute(kBlack, kYellow)}) << c.name;
    EXPECT_EQ(bound.machine.FlushCount(), flushes) << c.name;
  }
}

}  // namespace
}  // namespace ixen
