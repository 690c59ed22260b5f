/*
 * Tests what the benchmark rests on: the frames file, the comparison of a screen with a frame, and
 * the recorded session. The comparison tests feed escape sequences to an emulated terminal, expect
 * a match, then change one property and expect a difference.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/frame_match.h"
#include "bench/frames.h"
#include "bench/scenario.h"

namespace ixen {
namespace {

Frame Sample() {
  ScreenBuffer screen(16, 16);
  // Each byte value occurs once as a character and once as an attribute, so zero and newline bytes
  // also have to survive the file.
  for (int i = 0; i < 256; ++i)
    screen.Put(i % 16, i / 16, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i)});
  Frame frame = FrameOf(screen, true);
  frame.cursorX = 7;
  frame.cursorY = 3;
  return frame;
}

std::string TempPath(const char* name) {
  return ::testing::TempDir() + name;
}

TEST(Frames, FileKeepsEveryByteAndCutFileFails) {
  const std::string path = TempPath("frames.bin");
  ScreenBuffer small(3, 2);
  // Two frames of different sizes, so the reader must find exactly where the first one ends.
  const std::vector<Frame> frames = {Sample(), FrameOf(small, false)};
  WriteFrames(path, frames);
  EXPECT_EQ(ReadFrames(path), frames);

  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The unnamed stream is closed at the end of this statement, so the shortened file is complete
  // before it is read. The missing byte is the last cell's attribute.
  std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 1);
  EXPECT_THROW(ReadFrames(path), std::runtime_error);
  std::remove(path.c_str());
}

TEST(FrameMatch, ScreenMatchesOnlyWhenGlyphsAndColoursAgree) {
  ScreenBuffer buffer(4, 1);
  buffer.Put(0, 0, {0xB0, Attribute(kLightGrey, kBlue)});  // light shade, blue on light grey
  buffer.Put(1, 0, {'A', Attribute(kBlack, kYellow)});     // yellow on black
  const Frame frame = FrameOf(buffer, false);
  VtScreen screen(4, 1);
  screen.Feed("\033[34;47m\xe2\x96\x91\033[93;40mA\033[37m  ");
  EXPECT_EQ(FrameDifference(screen, frame), "");
  // Redraws the A in the same place in ordinary yellow (33) instead of bright yellow (93), so only
  // the foreground differs.
  screen.Feed("\033[1;2H\033[33mA");
  EXPECT_NE(FrameDifference(screen, frame).find("column 2 row 1"), std::string::npos);
}

TEST(FrameMatch, SpaceIgnoresForegroundButNotBackground) {
  ScreenBuffer buffer(1, 1);
  buffer.Put(0, 0, {' ', kPlainAttribute});
  const Frame frame = FrameOf(buffer, false);
  VtScreen screen(1, 1);
  // The carriage return brings the cursor back, so that the next space lands on the same single
  // cell.
  screen.Feed("\033[31;40m \r");
  EXPECT_EQ(FrameDifference(screen, frame), "");
  screen.Feed("\033[44m ");
  EXPECT_NE(FrameDifference(screen, frame), "");
}

TEST(SessionFrames, OneFramePerStepEachAChange) {
  const std::vector<Frame> frames = RecordSessionFrames();
  // There is one frame more than there are steps, because frame 0 is the screen before any input.
  ASSERT_EQ(frames.size(), SessionSteps().size() + 1);
  EXPECT_FALSE(frames[0].cursorVisible);
  for (std::size_t k = 1; k < frames.size(); ++k)
    EXPECT_NE(frames[k], frames[k - 1]) << SessionSteps()[k - 1].name;
  // Closing the box gives back the first screen; the typed digit changes exactly one cell
  // and leaves the console's cursor just after it.
  EXPECT_EQ(frames[2].cells, frames[0].cells);
  const Frame& digit = frames.back();
  std::vector<int> changed;
  for (int i = 0; i < static_cast<int>(digit.cells.size()); ++i) {
    if (digit.cells[static_cast<std::size_t>(i)] !=
        frames[frames.size() - 2].cells[static_cast<std::size_t>(i)])
      changed.push_back(i);
  }
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(digit.At(changed[0] % 80, changed[0] / 80).ch, '1');
  // Both sides are cell numbers on an 80-column screen: a digit in cell 170 (column 10, row 2,
  // from 0) needs the cursor at 171.
  EXPECT_EQ(digit.cursorY * 80 + digit.cursorX, changed[0] + 1);
}

}  // namespace
}  // namespace ixen
