/*
 * Checks that a resize in the middle of a run leaves the same cells as a run without it, or as a
 * run started at the new size. A test hands a list of steps to a Program, whose Run queues them
 * and lets the app consume them until none are left; the screens of two finished runs are then
 * compared. The bound console is shared by the whole process and the Program built last owns it,
 * so a first Program must finish its Run before a second is built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/formula_app.h"
#include "console/console.h"
#include "framework/desktop.h"
#include "screen/page_frame.h"
#include "screen/title_box.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

// The program on an in-memory screen of any size, started up as main starts it.
struct Program {
  explicit Program(int width = 80, int height = 25) : machine(width, height) {
    // ClearLowerScreen and ShowTitleBox are given no console, so the binding has to come before
    // them.
    BindConsole(&console);
    app.emplace(machine);
    ClearLowerScreen();
    ShowTitleBox();
  }
  ~Program() {
    // Members are destroyed only after this body, so without the reset the app would outlive the
    // binding.
    app.reset();
    BindConsole(nullptr);
  }
  // The binding holds the address of this object's console, which a copy would not take over.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // A key, or a new screen size when width > 0.
  struct Step {
    KeyCode key = 0;
    int width = 0;
    int height = 0;
  };
  void Run(const std::vector<Step>& steps, bool withResizes = true) {
    for (const Step& step : steps) {
      // Width 0 marks a key. Resizes can be left out, so one list of steps gives both the resized
      // run and its keys-only counterpart.
      if (step.width == 0) {
        machine.PushKey(step.key);
      } else if (withResizes) {
        machine.PushResize(step.width, step.height);
      }
    }
    // No step list here quits the app, so running out of input is the expected end, and the screen
    // stays as the last step left it.
    EXPECT_THROW(app->Run(), InputClosed);
  }
  // The first cell that differs from the other screen's, in 1-based column and row.
  std::string FirstDifference(const ScreenBuffer& other, int lastRow) const {
    const ScreenBuffer& screen = machine.Screen();
    // Heights are not compared, so lastRow must fit both screens.
    if (screen.Width() != other.Width()) return "widths differ";
    for (int y = 0; y < lastRow; ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        if (screen.At(x, y) != other.At(x, y)) {
          return "column " + std::to_string(x + 1) + " row " + std::to_string(y + 1);
        }
      }
    }
    return "";
  }

  // The order of these members matters: console is initialised from machine.
  MemoryMachine machine;
  Console console{machine};
  std::optional<FormulaApp> app;
};

using Step = Program::Step;

Step Key(char c) {
  return {.key = KeyForChar(static_cast<std::uint8_t>(c))};
}

const std::vector<Step> kOhmsPage = {{.key = kKeyF4}};
// Stops in the middle of an entry: 12 is typed, but Enter has not been pressed.
const std::vector<Step> kVoltageEntry = {{.key = AltKey('o')}, Key('v'), Key('1'), Key('2')};

std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// Each case ends at 80x25, so both runs can be compared over all 25 rows. The entry case types 3
// while the screen is 100x30, turning 12 into 123, and presses Enter only when the old size is
// back.
TEST(Resize, LargerThenBackLeavesTheScreenAsIfNoneHadHappened) {
  const struct {
    const char* name;
    std::vector<Step> steps;
  } kCases[] = {
      {"page", Then(kOhmsPage, {{.width = 100, .height = 30}, {.width = 80, .height = 25}})},
      {"entry", Then(kVoltageEntry, {{.width = 100, .height = 30},
                                     Key('3'),
                                     {.width = 81, .height = 26},
                                     {.width = 80, .height = 25},
                                     {.key = kKeyEnter},
                                     Key('4'),
                                     {.key = kKeyEnter}})},
      {"menu box",
       {{.key = AltKey('r')}, {.width = 120, .height = 30}, {.width = 80, .height = 25}}},
      {"active bar", {{.key = kKeyF10}, {.width = 90, .height = 40}, {.width = 80, .height = 25}}},
  };
  for (const auto& c : kCases) {
    Program resized;
    resized.Run(c.steps);
    Program unchanged;
    unchanged.Run(c.steps, false);
    EXPECT_EQ(resized.FirstDifference(unchanged.machine.Screen(), 25), "") << c.name;
  }
}

TEST(Resize, LargerKeepsPageAndEntryAndFillsOnlyTheNewCells) {
  for (const auto& steps : {kOhmsPage, kVoltageEntry}) {
    Program unchanged;
    unchanged.Run(steps);
    const ScreenBuffer& before = unchanged.machine.Screen();
    Program program;
    program.Run(Then(steps, {{.width = 100, .height = 30}}));
    const ScreenBuffer& after = program.machine.Screen();
    ASSERT_EQ(after.Width(), 100);
    ASSERT_EQ(after.Height(), 30);

    // Column 1 of row 2 serves as the sample of bare desktop, with its attribute; the assertion
    // makes sure no page covers it.
    const Cell pattern = before.At(0, 1);
    ASSERT_EQ(pattern.ch, Desktop::kPattern);
    EXPECT_EQ(after.Text(0), before.Text(0) + std::string(20, ' '));
    // The bottom bar moves with the edge, from row 25 to row 30.
    EXPECT_EQ(after.Text(29), before.Text(24) + std::string(20, ' '));
    EXPECT_EQ(after.At(99, 29).attr, before.At(79, 24).attr);
    for (int y = 1; y < 29; ++y) {
      for (int x = 0; x < 100; ++x) {
        // Row index 24 held the bar before, so it counts as new although it existed: (10, 24) must
        // now be pattern, while (10, 23) must be unchanged.
        const bool fresh = x >= 80 || y >= 24;
        EXPECT_EQ(after.At(x, y), fresh ? pattern : before.At(x, y)) << x + 1 << "," << y + 1;
      }
    }
  }
}

TEST(Resize, AnOpenBoxOpensAgainWhereItBelongsAtTheNewWidth) {
  Program resized;
  // The box is first placed for 80 columns, so a position merely kept at 120 would differ from the
  // run that starts there.
  resized.Run({{.key = AltKey('r')}, {.width = 120, .height = 30}});
  Program wide(120, 30);
  wide.Run({{.key = AltKey('r')}});
  EXPECT_EQ(resized.FirstDifference(wide.machine.Screen(), 8), "");
}

}  // namespace
}  // namespace ixen
