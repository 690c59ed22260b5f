#pragma once

#include <string>
#include <vector>

#include "platform/screen_buffer.h"

namespace ixen {

// What the terminal should show once a step has been handled: every cell, and the cursor
// (0-based cell) where the text console has it.
struct Frame {
  int width = 0;
  int height = 0;
  bool cursorVisible = false;
  int cursorX = 0;
  int cursorY = 0;
  std::vector<Cell> cells = {};  // row by row

  Cell At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
  friend bool operator==(const Frame&, const Frame&) = default;
};

Frame FrameOf(const ScreenBuffer& screen, bool cursorVisible);

// A binary file of frames: a header line "ixen-frames COUNT", then for each frame a line
// "WIDTH HEIGHT CURSOR-X CURSOR-Y", the cursor flag byte and two bytes per cell (character,
// attribute). Both throw std::runtime_error on a file they cannot write or read.
void WriteFrames(const std::string& path, const std::vector<Frame>& frames);
std::vector<Frame> ReadFrames(const std::string& path);

}  // namespace ixen
