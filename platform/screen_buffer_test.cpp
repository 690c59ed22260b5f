/*
 * Checks the names that failed tests print, and the limits and resizing of the cell grid. The grid
 * tests place a marked cell, change the size and look at what is kept, so they cover the reported
 * size as well as the contents. Out-of-range positions are used on purpose: they must read as
 * blank cells.
 */
#include "platform/screen_buffer.h"

#include <gtest/gtest.h>

#include "platform/names_test.h"

namespace ixen {
namespace {

// Test messages name a cell's character and colours, an attribute's colours and a key.
TEST(TestNames, CellsAttributesAndKeysPrintByName) {
  using testing::PrintToString;
  EXPECT_EQ(PrintToString(Cell{'I', Attribute(kLightGrey, kRed)}), "'I' fg=red bg=lightgrey");
  EXPECT_EQ(PrintToString(Cell{0xB0, Attribute(kLightGrey, kBlue)}), "0xB0 fg=blue bg=lightgrey");
  EXPECT_EQ(PrintToString(Attr{Attribute(kGreen, kBlack)}), "fg=black bg=green");
  // Fh is the white foreground; the high digit 8 is the blink bit over background 0, black.
  EXPECT_EQ(PrintToString(Attr{0x8F}), "fg=white bg=black blink");
  EXPECT_EQ(PrintToString(Key{kKeyF10}), "F10");
  EXPECT_EQ(PrintToString(Key{kKeyEsc}), "ESC");
  EXPECT_EQ(PrintToString(Key{AltKey('o')}), "Alt+O");
  EXPECT_EQ(PrintToString(Key{AltKey('1')}), "Alt+1");
  EXPECT_EQ(PrintToString(Key{KeyForChar('x')}), "x");
  EXPECT_EQ(PrintToString(Key{KeyForChar(' ')}), "Space");
  EXPECT_EQ(PrintToString(Key{kKeyEnter}), "Enter");
  EXPECT_EQ(PrintToString(Key{kKeyUp}), "Up");
  EXPECT_EQ(PrintToString(Key{CtrlKey('s')}), "Ctrl+S");
  // The low byte 1Ch is not printable and lies past the Ctrl+letter codes, which end at 1Ah, so
  // the code prints in hex.
  EXPECT_EQ(PrintToString(Key{0x2B1C}), "key 2B1C");
  // A character above ASCII has scan code 0, and the hex form shows it as the leading 00.
  EXPECT_EQ(PrintToString(Key{KeyForChar(0x82)}), "key 0082");
}

// The cases lie at the limits, one past them, and far beyond in one or both dimensions. 46341 *
// 46341 is just over the largest signed 32-bit number, so a cell count taken before clamping would
// not fit in an int. Negative sizes become 0.
TEST(ScreenBuffer, KeepsAtMostTheLargestGrid) {
  const struct {
    int width, height;
    int keptWidth, keptHeight;
  } kCases[] = {
      {80, 25, 80, 25},       {1000, 500, 1000, 500},
      {1001, 501, 1000, 500}, {46341, 46341, 1000, 500},
      {65535, 30, 1000, 30},  {120, 50000, 120, 500},
      {0, 0, 0, 0},           {-3, 25, 0, 25},
  };
  for (const auto& c : kCases) {
    ScreenBuffer screen(c.width, c.height);
    EXPECT_EQ(screen.Width(), c.keptWidth) << c.width << "x" << c.height;
    EXPECT_EQ(screen.Height(), c.keptHeight) << c.width << "x" << c.height;
  }
}

TEST(ScreenBuffer, CellsBeyondTheGridAreNotKept) {
  ScreenBuffer screen(50000, 50000);
  const Cell mark{'X', Attribute(kBlue, kYellow)};
  screen.Put(999, 499, mark);
  // One past the last column and one past the last row; neither write may land in another cell.
  screen.Put(1000, 0, mark);
  screen.Put(0, 500, mark);
  EXPECT_EQ(screen.At(999, 499), mark);
  EXPECT_EQ(screen.At(1000, 0), Cell{});
  EXPECT_EQ(screen.At(0, 500), Cell{});
  // Clamps to the 1000x500 already held, so the mark must survive.
  screen.Resize(46341, 46341);
  EXPECT_EQ(screen.Width(), 1000);
  EXPECT_EQ(screen.At(999, 499), mark);
  // Shrinking drops the mark for good; growing again brings back blank cells, not the old
  // contents.
  screen.Resize(80, 25);
  screen.Resize(20000, 20000);
  EXPECT_EQ(screen.Height(), 500);
  EXPECT_EQ(screen.At(999, 499), Cell{});
}

// A change of one dimension alone is a change: the grid takes the new size and keeps the
// cells inside it.
TEST(ScreenBuffer, ResizingOneDimensionAloneChangesTheGrid) {
  // Each case changes just one side of 80x25, up or down, and leaves (10, 10) inside the grid.
  const struct { int width, height; } kCases[] = {{80, 30}, {80, 20}, {100, 25}, {60, 25}};
  for (const auto& c : kCases) {
    ScreenBuffer screen(80, 25);
    const Cell mark{'X', Attribute(kBlue, kYellow)};
    screen.Put(10, 10, mark);
    EXPECT_TRUE(screen.Resize(c.width, c.height)) << c.width << "x" << c.height;
    EXPECT_EQ(screen.Width(), c.width);
    EXPECT_EQ(screen.Height(), c.height);
    EXPECT_EQ(screen.At(10, 10), mark) << c.width << "x" << c.height;
    // The far corner is blank whether it is new or was there before, since only (10, 10) was
    // written.
    EXPECT_EQ(screen.At(c.width - 1, c.height - 1), Cell{}) << c.width << "x" << c.height;
  }
  ScreenBuffer screen(80, 25);
  EXPECT_FALSE(screen.Resize(80, 25));
}

}  // namespace
}  // namespace ixen
