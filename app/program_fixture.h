#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/formula_app.h"
#include "console/console.h"
#include "framework/colour_set.h"
#include "platform/names_test.h"
#include "screen/page_frame.h"
#include "screen/title_box.h"
#include "tests/support/memory_machine.h"

namespace ixen {

// The text without its trailing spaces.
inline std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The program on the in-memory machine, started up as main starts it. Screen positions in
// the helpers are 1-based columns and rows, as on the page.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    BindConsole(&console_);
    app_.emplace(machine_);
    ClearLowerScreen();
    ShowTitleBox();
  }
  ~ProgramTest() override {
    app_.reset();
    BindConsole(nullptr);
  }

  // Runs the loop until the script is used up; the screen stays as the loop left it.
  void RunUntilInputEnds() { EXPECT_THROW(app_->Run(), InputClosed); }
  void Keys(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys)
      machine_.PushKey(key);
  }
  void Click(int column, int row) {
    machine_.PushMouse(MouseEvent::Action::Press, column - 1, row - 1);
    machine_.PushMouse(MouseEvent::Action::Release, column - 1, row - 1);
  }

  Cell At(int column, int row) const { return machine_.Screen().At(column - 1, row - 1); }
  Attr AttrAt(int column, int row) const { return {At(column, row).attr}; }
  std::string Row(int row, int first = 1, int last = 80) const {
    return machine_.Screen().Text(row - 1, first - 1, last - 1);
  }
  // The first row of the output area with a letter on it, trimmed: a page's title, or "" when
  // the area is blank.
  std::string TitleLine() const {
    for (int row = 9; row <= 24; ++row) {
      std::string text = Trimmed(Row(row, 5, 75));
      if (text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
          std::string::npos) {
        return text.substr(text.find_first_not_of(' '));
      }
    }
    return "";
  }
  std::vector<Cell> Snapshot() const {
    std::vector<Cell> cells;
    for (int y = 0; y < machine_.Screen().Height(); ++y) {
      for (int x = 0; x < machine_.Screen().Width(); ++x)
        cells.push_back(machine_.Screen().At(x, y));
    }
    return cells;
  }

  MemoryMachine machine_;
  // The framework's colours on this colour screen.
  const ColourSet& colours_ = ColourSetFor(VideoMode::Colour);
  Console console_{machine_};
  std::optional<FormulaApp> app_;
};

}  // namespace ixen
