#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator_page.h"
#include "console/console.h"
#include "screen/page_frame.h"
#include "tests/support/memory_machine.h"

namespace ixen {

// One run of text in one foreground colour (on black).
struct Segment {
  std::string text;
  int colour;
};
// One row of the output area from its first column; an empty row has no segments.
using Line = std::vector<Segment>;

inline constexpr int kGrey = kLightGrey;

// The digits right-aligned in the 19-column result field.
inline std::string Field(std::string_view digits) {
  return std::string(digits.size() < 19 ? 19 - digits.size() : 0, ' ') + std::string(digits);
}

// Fails for each calculator of the family that no case of the family's table runs, naming it
// by its title: a new calculator needs a case of its own. Each case names its page's texts,
// and they name the page's description.
template <typename Case>
void ExpectACaseForEach(std::span<const Calculator* const> family, const std::vector<Case>& cases) {
  for (const Calculator* calculator : family) {
    const bool run = std::ranges::any_of(
        cases, [&](const Case& c) { return &c.page.description == calculator; });
    const std::string_view title = calculator->title;
    const std::size_t first = title.find_first_not_of(' ');
    const std::size_t last = title.find_last_not_of(' ');
    EXPECT_TRUE(run) << "no case runs the calculator \"" << title.substr(first, last + 1 - first)
                     << "\": give it one";
  }
}

// A memory machine that keeps the screen and the console's cursor row as they were when the
// first tone began.
class CueWatchingMachine : public MemoryMachine {
 public:
  void ToneOn(unsigned hertz) override {
    if (!atFirstTone) {
      atFirstTone = Screen();
      cursorRowAtFirstTone = console->CursorRow();
    }
    MemoryMachine::ToneOn(hertz);
  }
  const Console* console = nullptr;
  std::optional<ScreenBuffer> atFirstTone;
  int cursorRowAtFirstTone = 0;
};

// One calculator run on a bound console, over a screen full of markers and after a page that
// left magenta as the foreground: every cell the calculator clears or writes shows.
class PageCheck {
 public:
  static constexpr Cell kMarker{'#', Attribute(kBlue, kYellow)};
  static constexpr std::uint8_t kCleared = Attribute(kBlack, kMagenta);
  static constexpr int kRows = 16;
  static constexpr int kColumns = 71;

  PageCheck() {
    BindConsole(&console_);
    machine_.console = &console_;
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 80; ++x)
        machine_.Screen().Put(x, y, kMarker);
    }
    console_.SetForeground(kCleared);
  }
  ~PageCheck() { BindConsole(nullptr); }
  PageCheck(const PageCheck&) = delete;
  PageCheck& operator=(const PageCheck&) = delete;

  // Types the text, runs the calculator and expects every typed key to have been read.
  void Run(const Calculator& calculator, std::string_view typed) {
    machine_.PushText(typed);
    RunCalculator(calculator);
    EXPECT_EQ(machine_.PendingInput(), 0u);
  }

  // Row `row` of the output area shows the line, then cells as the page frame cleared them.
  void ExpectRow(int row, const Line& line) const {
    EXPECT_EQ(RowDifference(machine_.Screen(), row, line, kCleared), "");
  }

  // The finished page from the rows the calculator wrote, starting with the page frame's empty
  // row and ending with the closing line. When the cursor passes the last row the area scrolls
  // and the row coming in is blank in `scrollColour`. Outside the area nothing changes, and
  // when the first tone began every row but the closing line was on screen, with the cursor
  // that many empty lines above the closing line.
  void ExpectPage(const std::vector<Line>& lines, int scrollColour, int emptyLinesAfterCue) const {
    const int written = static_cast<int>(lines.size());
    const int scrolled = written + 1 > kRows ? written + 1 - kRows : 0;
    for (int row = 1; row <= kRows; ++row) {
      const int index = row - 1 + scrolled;
      if (index < written) {
        ExpectRow(row, lines[index]);
      } else {
        const auto attr = scrolled > 0 ? static_cast<std::uint8_t>(scrollColour) : kCleared;
        EXPECT_EQ(RowDifference(machine_.Screen(), row, {}, attr), "");
      }
    }
    EXPECT_EQ(console_.CursorRow(), written + 1 - scrolled);
    EXPECT_EQ(console_.CursorColumn(), 1);
    ExpectOutsideUntouched();
    ExpectAllButClosingAtFirstTone(lines);
    EXPECT_EQ(machine_.cursorRowAtFirstTone, written - emptyLinesAfterCue);
  }

  const CueWatchingMachine& Machine() const { return machine_; }
  const Console& TheConsole() const { return console_; }

 private:
  static Cell CellOf(std::string_view text, std::size_t i, int colour) {
    return {static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(colour)};
  }

  // Where row `row` differs from the line padded with blanks in `padAttr`, or "".
  static std::string RowDifference(const ScreenBuffer& screen, int row, const Line& line,
                                   std::uint8_t padAttr) {
    std::vector<Cell> want;
    for (const Segment& segment : line) {
      for (std::size_t i = 0; i < segment.text.size(); ++i) {
        want.push_back(CellOf(segment.text, i, segment.colour));
      }
    }
    want.resize(kColumns, Cell{' ', padAttr});
    const int y = OutputArea.top - 1 + row - 1;
    for (int column = 1; column <= kColumns; ++column) {
      const Cell got = screen.At(OutputArea.left - 2 + column, y);
      if (got != want[column - 1]) {
        return "row " + std::to_string(row) + " column " + std::to_string(column) + ": " +
               testing::PrintToString(got) + " instead of " +
               testing::PrintToString(want[column - 1]) + " in \"" + RowText(screen, row) + "\"";
      }
    }
    return "";
  }

  static std::string RowText(const ScreenBuffer& screen, int row) {
    return screen.Text(OutputArea.top + row - 2, OutputArea.left - 1, OutputArea.right - 1);
  }

  static std::string Text(const Line& line) {
    std::string text;
    for (const Segment& segment : line)
      text += segment.text;
    return text.append(kColumns - text.size(), ' ');
  }

  void ExpectOutsideUntouched() const {
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 80; ++x) {
        const bool inside = x >= OutputArea.left - 1 && x <= OutputArea.right - 1 &&
                            y >= OutputArea.top - 1 && y <= OutputArea.bottom - 1;
        if (!inside) {
          ASSERT_EQ(machine_.Screen().At(x, y), kMarker) << x << "," << y;
        }
      }
    }
  }

  void ExpectAllButClosingAtFirstTone(const std::vector<Line>& lines) const {
    ASSERT_TRUE(machine_.atFirstTone.has_value());
    for (int row = 1; row <= kRows; ++row) {
      const bool shown = row < static_cast<int>(lines.size());
      const std::string want = shown ? Text(lines[row - 1]) : std::string(kColumns, ' ');
      EXPECT_EQ(RowText(*machine_.atFirstTone, row), want) << "at the first tone, row " << row;
    }
  }

  CueWatchingMachine machine_;
  Console console_{machine_};
};

}  // namespace ixen
