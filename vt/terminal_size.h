#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace ixen {

struct TerminalSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The smallest terminal the screen fits on.
inline constexpr TerminalSize kMinimumSize{Machine::kLeastWidth, Machine::kLeastHeight};

bool LargeEnough(TerminalSize size);

// One line of a notice, at a 1-based row and column.
struct NoticeLine {
  int row = 0;
  int column = 0;
  std::string text;
  friend bool operator==(const NoticeLine&, const NoticeLine&) = default;
};

// The text broken at spaces into lines no wider than the terminal (a word that is wider is
// cut), centred both ways; lines that do not fit below are left out.
std::vector<NoticeLine> LayOutNotice(std::string_view text, TerminalSize size);

// The lines that show, centred, that the window is too small:
// "Ixen needs a window of at least 80x25; this one is 70x20."
std::vector<NoticeLine> SmallWindowNotice(TerminalSize size);

}  // namespace ixen
