/*
 * Tells whether a terminal is large enough and lays out a centred notice for it. The text is
 * broken into lines first, then lines beyond the height are dropped, and what remains is centred.
 * Widths are counted in bytes, so the text must take one column per byte.
 */
#include "vt/terminal_size.h"

#include <algorithm>

namespace ixen {
namespace {

std::string SizeText(TerminalSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The words of the text as lines of at most `width` characters.
std::vector<std::string> BreakLines(std::string_view text, int width) {
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    // A word over the limit loses its tail, since start then skips the whole word: "abcdefgh" at
    // width 3 gives "abc".
    const std::string_view word = text.substr(start, std::min(end - start, limit));
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is emptied before reuse.
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

bool LargeEnough(TerminalSize size) {
  return size.width >= kMinimumSize.width && size.height >= kMinimumSize.height;
}

std::vector<NoticeLine> LayOutNotice(std::string_view text, TerminalSize size) {
  std::vector<std::string> lines = BreakLines(text, size.width);
  // A negative height would turn into a huge size_t without the max.
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(size.height, 0))));
  // An odd spare row goes below: one line in 4 rows gets row 3 / 2 + 1 = 2.
  const int top = (size.height - static_cast<int>(lines.size())) / 2 + 1;
  std::vector<NoticeLine> notice;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int column = (size.width - static_cast<int>(lines[i].size())) / 2 + 1;
    notice.push_back({top + static_cast<int>(i), column, std::move(lines[i])});
  }
  return notice;
}

std::vector<NoticeLine> SmallWindowNotice(TerminalSize size) {
  const std::string text = "Ixen needs a window of at least " + SizeText(kMinimumSize) +
                           "; this one is " + SizeText(size) + ".";
  return LayOutNotice(text, size);
}

}  // namespace ixen
