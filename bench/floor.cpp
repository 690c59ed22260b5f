// The floor: the least a curses program can do to show the same screens. It draws each frame
// of a frames file in one refresh, the first at once and each next one when input arrives,
// and ends at the end of its input or on input after the last frame.
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <exception>

#include "bench/frame_match.h"
#include "bench/frames.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace {

// Colour pair 0 is what curses goes back to after every refresh; cells in its colours cost
// no colour change.
int PairFor(int foreground, int background) {
  short pairForeground = 0;
  short pairBackground = 0;
  pair_content(0, &pairForeground, &pairBackground);
  if (foreground == pairForeground && background == pairBackground) return 0;
  return alloc_pair(foreground, background);
}

// Only a visible cursor is placed, where the text console has it.
void Draw(const ixen::Frame& frame) {
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const ixen::VtCell cell = ixen::ExpectedCell(frame.At(x, y));
      int pair = PairFor(cell.foreground, cell.background);
      const std::array<wchar_t, 2> text = {static_cast<wchar_t>(cell.ch), L'\0'};
      cchar_t wide{};
      setcchar(&wide, text.data(), A_NORMAL, 0, &pair);
      mvwadd_wchnstr(stdscr, y, x, &wide, 1);
    }
  }
  curs_set(frame.cursorVisible ? 1 : 0);
  leaveok(stdscr, !frame.cursorVisible);
  wmove(stdscr, frame.cursorY, frame.cursorX);
  wrefresh(stdscr);
}

bool InputArrives() {
  std::array<char, 256> bytes{};
  return read(STDIN_FILENO, bytes.data(), bytes.size()) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ixen_floor FRAMES-FILE\n");
    return 2;
  }
  try {
    const auto frames = ixen::ReadFrames(argv[1]);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (terminal == nullptr) return 1;
    raw();
    noecho();
    start_color();
    if (frames.empty()) return 1;
    Draw(frames.front());
    for (std::size_t i = 1; InputArrives() && i < frames.size(); ++i)
      Draw(frames[i]);
    endwin();
    delscreen(terminal);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ixen_floor: %s\n", error.what());
    return 1;
  }
}
