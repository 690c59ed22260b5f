/*
 * Takes snapshots of a screen buffer and stores lists of them in a file. The writer and the reader
 * walk the same layout in the same order, so a change to one needs its match in the other.
 */
#include "bench/frames.h"

#include <fstream>
#include <stdexcept>

namespace ixen {

Frame FrameOf(const ScreenBuffer& screen, bool cursorVisible) {
  // The cursor position stays at 0, 0; the caller fills it in.
  Frame frame{.width = screen.Width(), .height = screen.Height(), .cursorVisible = cursorVisible};
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x)
      frame.cells.push_back(screen.At(x, y));
  }
  return frame;
}

void WriteFrames(const std::string& path, const std::vector<Frame>& frames) {
  std::ofstream out(path, std::ios::binary);
  out << "ixen-frames " << frames.size() << '\n';
  for (const Frame& frame : frames) {
    out << frame.width << ' ' << frame.height << ' ' << frame.cursorX << ' ' << frame.cursorY
        << '\n'
        << static_cast<char>(frame.cursorVisible);
    for (const Cell cell : frame.cells)
      out << static_cast<char>(cell.ch) << static_cast<char>(cell.attr);
  }
  // Output is buffered, so a failed write may only show after the flush; a failed open is caught
  // here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::vector<Frame> ReadFrames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  std::size_t count = 0;
  if (!(in >> magic >> count) || magic != "ixen-frames") {
    throw std::runtime_error("not a frames file: " + path);
  }
  std::vector<Frame> frames(count);
  for (Frame& frame : frames) {
    in >> frame.width >> frame.height >> frame.cursorX >> frame.cursorY;
    // Takes the newline that >> leaves behind, which would otherwise be read as the cursor flag.
    in.get();
    frame.cursorVisible = in.get() != 0;
    frame.cells.resize(static_cast<std::size_t>(frame.width * frame.height));
    for (Cell& cell : frame.cells) {
      cell.ch = static_cast<std::uint8_t>(in.get());
      cell.attr = static_cast<std::uint8_t>(in.get());
    }
  }
  if (!in) throw std::runtime_error("frames file cut short: " + path);
  return frames;
}

}  // namespace ixen
