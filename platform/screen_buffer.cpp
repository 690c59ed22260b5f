#include "platform/screen_buffer.h"

#include <algorithm>

namespace ixen {

ScreenBuffer::ScreenBuffer(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

Cell ScreenBuffer::At(int x, int y) const {
  return Contains(x, y) ? cells_[static_cast<std::size_t>(y * width_ + x)] : Cell{};
}

void ScreenBuffer::Put(int x, int y, Cell cell) {
  if (Contains(x, y)) cells_[static_cast<std::size_t>(y * width_ + x)] = cell;
}

void ScreenBuffer::Resize(int width, int height) {
  ScreenBuffer resized(width, height);
  for (int y = 0; y < std::min(height, height_); ++y) {
    for (int x = 0; x < std::min(width, width_); ++x)
      resized.Put(x, y, At(x, y));
  }
  *this = std::move(resized);
}

std::string ScreenBuffer::Text(int y, int x0, int x1) const {
  std::string text;
  for (int x = x0; x <= x1; ++x)
    text.push_back(static_cast<char>(At(x, y).ch));
  return text;
}

}  // namespace ixen
