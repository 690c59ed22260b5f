/*
 * Pins down the PC key codes, the order in which a scripted machine hands out its input, and how
 * the screen keeps its cells through a resize. The machine tests push their input first and then
 * read it back with NextKey or NextEvent, which take from the same script; mouse changes that
 * NextKey passes over wait for NextEvent. Resizes take effect while a key is being read, so each
 * is followed by a key to stop at.
 */
#include <gtest/gtest.h>

#include "platform/names_test.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

using Action = MouseEvent::Action;

TEST(KeyCodes, MatchTheKeyboardTable) {
  // The high byte is the key's scan code and the low byte its character: Ctrl+A is 1Eh with
  // control character 01h. Alt codes have a zero low byte.
  EXPECT_EQ(CtrlKey('a'), 0x1E01);
  EXPECT_EQ(CtrlKey('S'), 0x1F13);
  EXPECT_EQ(CtrlKey('d'), 0x2004);
  EXPECT_EQ(CtrlKey('f'), 0x2106);
  EXPECT_EQ(AltKey('o'), 0x1800);
  EXPECT_EQ(AltKey('I'), 0x1700);
  EXPECT_EQ(AltKey('1'), 0x7800);
  EXPECT_EQ(AltKey('0'), 0x8100);
  EXPECT_EQ(AltKey(']'), 0x1B00);
  EXPECT_EQ(AltKey('^'), 0x7D00);  // Alt+Shift+6 gives Alt+6's code
  EXPECT_EQ(AltKey('_'), 0x8200);
  EXPECT_EQ(AltKey('.'), 0x3400);
  EXPECT_EQ(KeyForChar('5'), 0x0635);
  // '\xE0' is negative where char is signed; sign extension would give FFE0h here.
  EXPECT_EQ(KeyForChar('\xE0'), 0x00E0);
  EXPECT_EQ(AltKeyLetter(0x1800), 'o');
  EXPECT_EQ(AltKeyLetter(KeyForChar('o')), 0);
  // F1 is 3B00h, so a zero low byte alone does not make a code an Alt letter.
  EXPECT_EQ(AltKeyLetter(kKeyF1), 0);
}

TEST(KeyCodes, ModifiedKeysHaveThePcKeyboardsCodes) {
  // Rows with several modifiers fix which one wins: Shift+Ctrl+Alt+F5 gives Alt's code, 6800h for
  // F1 plus 400h. Shift+Up keeps the plain code, and 0 stands for a combination without a code.
  const struct {
    KeyCode key;
    Modifiers held;
    KeyCode code;
  } kCases[] = {
      {kKeyF1, {.shift = true}, 0x5400},
      {kKeyF10, {.shift = true}, 0x5D00},
      {kKeyF1, {.ctrl = true}, 0x5E00},
      {kKeyF10, {.ctrl = true}, 0x6700},
      {kKeyF1, {.alt = true}, 0x6800},
      {kKeyF10, {.alt = true}, 0x7100},
      {kKeyF5, {.shift = true, .ctrl = true, .alt = true}, 0x6C00},
      {kKeyF4, {}, kKeyF4},
      {kKeyUp, {.ctrl = true}, 0x8D00},
      {kKeyDown, {.alt = true}, 0xA000},
      {kKeyLeft, {.ctrl = true}, 0x7300},
      {kKeyRight, {.alt = true}, 0x9D00},
      {kKeyHome, {.ctrl = true}, 0x7700},
      {kKeyEnd, {.ctrl = true, .alt = true}, 0x9F00},
      {kKeyUp, {.shift = true}, kKeyUp},
      {kKeyEnter, {.ctrl = true}, 0},
      {KeyForChar('a'), {.alt = true}, 0},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Key{ModifiedKey(c.key, c.held)}, Key{c.code}) << KeyText(c.key);
}

TEST(KeyCodes, NamesAreTheOnesBoxesAndTheStatusLineShow) {
  EXPECT_EQ(KeyName(0x3B00), "F1");
  EXPECT_EQ(KeyName(0x4400), "F10");
  EXPECT_EQ(KeyName(0x011B), "ESC");
  EXPECT_EQ(KeyName(kKeyEnter), "");
  EXPECT_EQ(KeyName(kKeyF7), "F7");
}

TEST(Machine, KeysSkipMouseChangesAndKeepThemForTheRunLoop) {
  MemoryMachine machine;
  machine.PushMouse(Action::Press, 3, 0);
  machine.PushMouse(Action::Move, 4, 0);
  machine.PushMouse(Action::Release, 4, 0);
  machine.PushKey(kKeyEnter);
  machine.PushKey(kKeyF1);

  // Reading Enter passes three mouse events. The press and release are kept and come out before
  // F1, which is still in the script; the move between them is not delivered.
  EXPECT_EQ(Key{machine.NextKey()}, Key{kKeyEnter});
  const InputEvent press = machine.NextEvent();
  ASSERT_EQ(press.kind, InputEvent::Kind::Mouse);
  EXPECT_EQ(press.mouse, (MouseEvent{Action::Press, 3, 0}));
  EXPECT_EQ(machine.NextEvent().mouse, (MouseEvent{Action::Release, 4, 0}));
  EXPECT_EQ(Key{machine.NextEvent().key}, Key{kKeyF1});
}

TEST(Machine, MouseQueueDropsChangesBeyondSixteen) {
  MemoryMachine machine;
  for (int i = 0; i < 20; ++i)
    machine.PushMouse(Action::Press, i, 1);
  // The key makes NextKey read past all 20 presses. The oldest 16, x from 0 to 15, are kept, and
  // those with x from 16 to 19 are lost.
  machine.PushKey(kKeyEnter);
  machine.NextKey();
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(machine.NextEvent().mouse.x, i);
  // With the queue and the script both empty, ReadInput throws.
  EXPECT_THROW(machine.NextEvent(), InputClosed);
}

TEST(MemoryMachine, TonesFollowTheVirtualClock) {
  MemoryMachine machine;
  machine.ToneOn(799);
  machine.Wait(50);
  machine.ToneOff();
  // Each tone is a time and a frequency, with ToneOff recorded as frequency 0.
  const std::vector<MemoryMachine::Tone> expected = {{0, 799}, {50, 0}};
  EXPECT_EQ(machine.Tones(), expected);
  EXPECT_EQ(machine.NowMs(), 50u);
}

TEST(ScreenBuffer, ResizeKeepsTheCellsThatStayInside) {
  ScreenBuffer screen(4, 2);
  screen.Put(1, 1, {'x', Attribute(kBlue, kYellow)});
  screen.Put(3, 0, {'y', Attribute(kBlue, kYellow)});
  // One column goes and one row comes: (1, 1) lies inside both sizes, (3, 0) is cut off, and row 2
  // is new.
  screen.Resize(3, 3);
  EXPECT_EQ(screen.At(1, 1), (Cell{'x', Attribute(kBlue, kYellow)}));
  EXPECT_EQ(screen.Text(0), "   ");
  EXPECT_EQ(screen.At(2, 2), Cell{});
}

TEST(Machine, ResizeKeepsTheCellsInsideAndTellsTheHandlerTheOldSize) {
  MemoryMachine machine;
  machine.Screen().Put(3, 4, {'y', Attribute(kBlue, kYellow)});
  machine.Screen().Put(79, 24, {'x', Attribute(kBlue, kYellow)});
  struct Call {
    int oldWidth, oldHeight, width, height;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  // Reading the size inside the handler shows that the screen already has its new size when the
  // handler runs.
  machine.SetResizeHandler([&](int oldWidth, int oldHeight) {
    calls.push_back({oldWidth, oldHeight, machine.Screen().Width(), machine.Screen().Height()});
  });
  machine.PushResize(100, 30);
  machine.PushResize(100, 30);
  machine.PushKey(kKeyF1);
  // Shrinking to 79 by 24 leaves 78 and 23 as the last column and row, so the cell at (3, 4)
  // survives.
  machine.PushResize(79, 24);
  machine.PushKey(kKeyEnter);

  EXPECT_EQ(Key{machine.NextKey()}, Key{kKeyF1});
  EXPECT_EQ(calls, (std::vector<Call>{{80, 25, 100, 30}})) << "a step to the same size is none";
  EXPECT_EQ(machine.FlushCount(), 1);
  EXPECT_EQ(machine.Screen().At(3, 4), (Cell{'y', Attribute(kBlue, kYellow)}));
  EXPECT_EQ(machine.Screen().At(79, 24), (Cell{'x', Attribute(kBlue, kYellow)}));
  EXPECT_EQ(machine.Screen().At(99, 29), Cell{});
  EXPECT_EQ(Key{machine.NextKey()}, Key{kKeyEnter});
  EXPECT_EQ(calls.back(), (Call{100, 30, 79, 24}));
  EXPECT_EQ(machine.Screen().At(3, 4), (Cell{'y', Attribute(kBlue, kYellow)}));
}

TEST(Machine, WindowsBeyondTheLargestGridAreOneSize) {
  MemoryMachine machine;
  int calls = 0;
  machine.SetResizeHandler([&](int, int) { ++calls; });
  machine.PushResize(5000, 2000);
  // Both windows are cut to 1000 by 500, so the second step changes nothing and the handler is not
  // called again.
  machine.PushResize(6000, 3000);
  machine.PushKey(kKeyF1);

  EXPECT_EQ(Key{machine.NextKey()}, Key{kKeyF1});
  EXPECT_EQ(calls, 1) << "the grid kept did not change at the second step";
  EXPECT_EQ(machine.Screen().Width(), ScreenBuffer::kMostColumns);
}

}  // namespace
}  // namespace ixen
