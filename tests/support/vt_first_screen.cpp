// Runs a program on a terminal of its own (a pty, TERM=xterm-256color), waits until it has
// drawn and then been quiet for half a second, and prints the screen as libvterm shows it:
// a JSON array of rows, each an array of cells [code point, foreground, background, bold,
// reverse] (colours as palette indexes, -1 for the default). Then the terminal hangs up,
// which ends the program.
// Usage: vt_first_screen WIDTH HEIGHT PROGRAM [ARGUMENT...]
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/pty.h"
#include "tests/support/vt_screen.h"

namespace {

constexpr int kQuietMilliseconds = 500;
constexpr int kFirstOutputMilliseconds = 20000;

// Feeds the screen what the program writes until it is quiet; false when it wrote nothing.
bool ReadUntilQuiet(int master, ixen::VtScreen& screen) {
  bool any = false;
  for (;;) {
    pollfd watched{master, POLLIN, 0};
    if (poll(&watched, 1, any ? kQuietMilliseconds : kFirstOutputMilliseconds) <= 0) return any;
    std::array<char, 4096> bytes{};
    const ssize_t count = read(master, bytes.data(), bytes.size());
    if (count <= 0) return any;
    screen.Feed(std::string_view(bytes.data(), static_cast<std::size_t>(count)));
    any = true;
  }
}

void Print(const ixen::VtScreen& screen) {
  std::cout << "[\n";
  for (int y = 0; y < screen.Height(); ++y) {
    std::cout << " [";
    for (int x = 0; x < screen.Width(); ++x) {
      const ixen::VtCell cell = screen.At(x, y);
      std::cout << (x == 0 ? "" : ",") << '[' << static_cast<unsigned>(cell.ch) << ','
                << cell.foreground << ',' << cell.background << ',' << cell.bold << ','
                << cell.reverse << ']';
    }
    std::cout << (y + 1 == screen.Height() ? "]\n" : "],\n");
  }
  std::cout << "]\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: vt_first_screen WIDTH HEIGHT PROGRAM [ARGUMENT...]\n";
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const std::vector<std::string> command(argv + 3, argv + argc);
  ixen::Pty pty(width, height);
  const pid_t child = pty.Start([&] { ixen::ExecInTerminal(command); });
  if (child < 0) {
    std::cerr << "vt_first_screen: cannot start " << command[0] << '\n';
    return 2;
  }
  ixen::VtScreen screen(width, height);
  const bool drew = ReadUntilQuiet(pty.Master(), screen);
  pty.HangUp();
  int status = 0;
  waitpid(child, &status, 0);
  if (!drew) {
    std::cerr << "vt_first_screen: " << command[0] << " wrote nothing\n";
    return 1;
  }
  Print(screen);
  return 0;
}
