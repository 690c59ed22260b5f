// Plays a terminal's recorded output (a file of the bytes a program wrote) through the
// terminal in memory, and prints the screen it shows at the end, one row a line, with
// trailing blanks cut. With a text given, it exits 0 as soon as the screen showed that text
// at some point of the recording, else 1, and prints that screen.
// Usage: vt_replay WIDTH HEIGHT FILE [TEXT]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/support/vt_screen.h"

namespace {

// The recording is fed in pieces of this many bytes, the screen looked at after each.
constexpr std::size_t kPiece = 64;

bool Shows(const ixen::VtScreen& screen, const std::string& text) {
  for (int y = 0; y < screen.Height(); ++y) {
    if (screen.Text(y).find(text) != std::string::npos) return true;
  }
  return false;
}

void Print(const ixen::VtScreen& screen) {
  for (int y = 0; y < screen.Height(); ++y) {
    std::string row = screen.Text(y);
    row.erase(row.find_last_not_of(' ') + 1);
    std::cout << row << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: vt_replay WIDTH HEIGHT FILE [TEXT]\n";
    return 2;
  }
  std::ifstream file(argv[3], std::ios::binary);
  if (!file) {
    std::cerr << "vt_replay: cannot read " << argv[3] << '\n';
    return 2;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ixen::VtScreen screen(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4) {
    screen.Feed(bytes);
    Print(screen);
    return 0;
  }
  const std::string text = argv[4];
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    screen.Feed(std::string_view(bytes).substr(at, kPiece));
    if (Shows(screen, text)) {
      Print(screen);
      return 0;
    }
  }
  Print(screen);
  return 1;
}
