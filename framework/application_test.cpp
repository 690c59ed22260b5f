/*
 * Drives a small application with scripted keys and mouse events and compares the cells it leaves
 * on an in-memory screen. TestApp supplies the menus and status items and records the commands
 * that reach it, while AppRun owns the machine and the application on it. A test queues input,
 * runs the loop until the script is used up, which surfaces as InputClosed, and then reads the
 * screen. The application outlives that exception, so an open menu stays visible and a later run
 * carries on from the same state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/application.h"
#include "framework/colour_set.h"
#include "platform/names_test.h"
#include "tests/support/memory_machine.h"

namespace ixen {
namespace {

const ColourSet& kColour = ColourSetFor(VideoMode::Colour);
const ColourSet& kMonochrome = ColourSetFor(VideoMode::Monochrome);

// These stay clear of cmQuit (1) and cmMenu (3), which the inherited handler deals with itself.
constexpr Command cmAlpha = 100;
constexpr Command cmBeta = 101;
constexpr Command cmLong = 102;

// A small application: two short menus and one wide one, whose box is at least 10 wide.
class TestApp final : public Application {
 public:
  explicit TestApp(Machine& machine) : Application(machine) { Open(); }

  void HandleEvent(Event& event) override {
    // The base goes first, so what is recorded is only a command it has left unhandled.
    Application::HandleEvent(event);
    if (event.what == evCommand) {
      commands.push_back(event.command);
      event.Clear();
    }
  }
  void InitMenuBar() override {
    Menu bar;
    bar.items.push_back(Submenu("~A~b", {{.text = "~X~", .command = cmAlpha}}));
    bar.items.push_back(
        Submenu("~W~ide", {{.text = "~B~eta", .command = cmBeta},
                           {.text = "~L~ong entry", .key = kKeyF8, .command = cmLong}}));
    bar.items.push_back(Submenu("~Z~ed", {{.text = "~Q~uit", .command = cmQuit}}));
    Rect r = Extent();
    // Edges are exclusive, so by = 1 leaves row 0 alone.
    r.by = 1;
    menuBar_ = std::make_unique<MenuBar>(r, std::move(bar));
  }
  void InitStatusLine() override {
    Rect r = Extent();
    // On 25 rows by is 25, so the line takes row 24 only.
    r.ay = r.by - 1;
    statusLine_ = std::make_unique<StatusLine>(
        r, StatusDef{.items = {{kKeyF1, "Quit", cmQuit}, {kKeyF2, "Beta", cmBeta}}});
  }

  bool MenuBarActive() const { return menuBar_->Active(); }

  std::vector<Command> commands;

 private:
  // A MenuItem owns its submenu through a unique_ptr and cannot be copied, and the elements of an
  // initializer_list are const and cannot be moved from. Each entry is therefore rebuilt from its
  // text, key and command; a submenu nested in an entry would be dropped.
  static MenuItem Submenu(std::string title, std::initializer_list<MenuItem> entries) {
    auto menu = std::make_unique<Menu>();
    for (const MenuItem& e : entries) {
      menu->items.push_back({.text = e.text, .key = e.key, .command = e.command});
    }
    return {.text = std::move(title), .submenu = std::move(menu)};
  }
};

struct AppRun {
  explicit AppRun(int width = 80, int height = 25, VideoMode mode = VideoMode::Colour)
      : machine(width, height, mode) {
    app.emplace(machine);
  }
  // Runs the loop until the script is used up, leaving the screen as the loop left it.
  void UntilInputEnds() { EXPECT_THROW(app->Run(), InputClosed); }
  Cell At(int x, int y) const { return machine.Screen().At(x, y); }

  // Declared before app so that it is destroyed after it: the application's destructor still
  // clears this screen and shows the cursor.
  MemoryMachine machine;
  // Optional so that a test can destroy the application and still read the machine.
  std::optional<TestApp> app;
};

TEST(Application, ConstructionDrawsBarDesktopAndStatusLineWithTheCursorHidden) {
  AppRun run(80, 30);
  const ScreenBuffer& s = run.machine.Screen();
  // Text takes a row and its first and last column, both included. After a blank in column 0 each
  // title has a blank on either side: "Ab" fills cells 1-4, "Wide" 5-10 and "Zed" 11-15.
  EXPECT_EQ(s.Text(0, 0, 15), "  Ab  Wide  Zed ");
  EXPECT_EQ(run.At(2, 0), (Cell{'A', kColour.hot}));
  EXPECT_EQ(run.At(3, 0), (Cell{'b', kColour.normal}));
  EXPECT_EQ(run.At(79, 0), (Cell{' ', kColour.normal}));
  for (int y = 1; y <= 28; ++y)
    EXPECT_EQ(run.At(40, y), (Cell{0xB0, kColour.desktop})) << y;
  EXPECT_EQ(s.Text(29, 0, 19), " F1 Quit  F2 Beta   ");
  EXPECT_EQ(run.At(1, 29), (Cell{'F', kColour.hot}));
  EXPECT_FALSE(run.machine.CursorVisible());
}

TEST(Application, MenuBoxIsAtLeastTenWideAndCastsAShadow) {
  AppRun run;
  run.machine.PushKey(AltKey('a'));
  run.UntilInputEnds();
  // Title "Ab" at cells 1-4; box from column 0, 10 wide, 3 rows.
  EXPECT_EQ(run.machine.Screen().Text(1, 0, 9), " \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF ");
  EXPECT_EQ(run.machine.Screen().Text(2, 0, 9), " \xB3 X    \xB3 ");
  EXPECT_EQ(run.At(3, 2), (Cell{'X', kColour.selectedHot}));
  // On 25 rows the shadow is the box moved two columns right and one row down: columns 0-9 and
  // rows 1-3 become columns 2-11 and rows 2-4. Cells (1, 4) and (12, 2) lie just outside it, and
  // the pattern character under the shadow is kept.
  EXPECT_EQ(run.At(10, 2), (Cell{0xB0, *kColour.shadow}));
  EXPECT_EQ(run.At(11, 4), (Cell{0xB0, *kColour.shadow}));
  EXPECT_EQ(run.At(1, 4), (Cell{0xB0, kColour.desktop}));
  EXPECT_EQ(run.At(12, 2), (Cell{0xB0, kColour.desktop}));
}

TEST(Application, ShadowMovesOneColumnOnTallScreensAndIsAbsentInMonochrome) {
  AppRun tall(80, 30);
  tall.machine.PushKey(AltKey('a'));
  tall.UntilInputEnds();
  // With 30 rows the shadow reaches only column 10, one past the box.
  EXPECT_EQ(Attr{tall.At(10, 2).attr}, Attr{*kColour.shadow});
  EXPECT_EQ(Attr{tall.At(11, 2).attr}, Attr{kColour.desktop});

  AppRun mono(80, 25, VideoMode::Monochrome);
  mono.machine.PushKey(AltKey('a'));
  mono.UntilInputEnds();
  // The monochrome set has no shadow value, so it must not be dereferenced here; the cell has to
  // be plain desktop.
  EXPECT_EQ(mono.At(10, 2), (Cell{0xB0, kMonochrome.desktop}));
  EXPECT_EQ(mono.At(3, 2), (Cell{'X', kMonochrome.selectedHot}));
  EXPECT_EQ(mono.At(1, 1), (Cell{0xDA, kMonochrome.normal}));
}

TEST(Application, TitlesThatDoNotFitAreHiddenAndDoNothing) {
  // On 14 columns "Zed" (cells 11-15) does not fit.
  AppRun run(14, 25);
  EXPECT_EQ(run.machine.Screen().Text(0), "  Ab  Wide    ");
  run.machine.PushKey(AltKey('z'));
  run.UntilInputEnds();
  // Row 1 would hold the top of a box, so an unbroken pattern shows that none was opened.
  EXPECT_EQ(run.machine.Screen().Text(1), std::string(14, '\xB0'));
}

TEST(Application, BoxAtTheRightEdgeMovesLeftToEndOnTheLastColumn) {
  // "Long entry" + 2 + "F8" makes the box 20 wide: from column 4 it would end past 22.
  AppRun run(22, 25);
  run.machine.PushKey(AltKey('w'));
  run.UntilInputEnds();
  // The width is 14 for the text and key plus 6 for the frame and the blanks inside and outside
  // it. Starting at column 4 the box would end at 24, so it moves to column 2 and fills columns
  // 2-21.
  EXPECT_EQ(run.machine.Screen().Text(3), "\xB0\xB0 \xB3 Long entry  F8 \xB3 ");
  EXPECT_EQ(run.At(5, 2), (Cell{'B', kColour.selectedHot}));
}

TEST(Application, MousePressOutsideTheMenusClosesThemWithoutACommand) {
  AppRun run;
  run.machine.PushMouse(MouseEvent::Action::Press, 7, 0);
  run.machine.PushMouse(MouseEvent::Action::Release, 7, 0);
  run.machine.PushMouse(MouseEvent::Action::Press, 40, 12);
  run.machine.PushMouse(MouseEvent::Action::Release, 40, 12);
  run.UntilInputEnds();
  EXPECT_TRUE(run.app->commands.empty());
  EXPECT_EQ(Attr{run.At(7, 0).attr}, Attr{kColour.normal});
  // This cell was part of the open box's top frame, so finding the pattern shows that the desktop
  // was redrawn.
  EXPECT_EQ(run.At(6, 1), (Cell{0xB0, kColour.desktop}));
}

// The status line tracks the press, its item highlighted, and when the press chooses no
// item, the menus close as for any press outside them.
TEST(Application, StatusLinePressReleasedElsewhereClosesTheMenus) {
  AppRun run;
  run.machine.PushMouse(MouseEvent::Action::Press, 7, 0);
  run.machine.PushMouse(MouseEvent::Action::Release, 7, 0);
  // No release is queued yet, so the first run stops with the button down and the second must pick
  // up the same press.
  run.machine.PushMouse(MouseEvent::Action::Press, 3, 24);
  run.UntilInputEnds();
  EXPECT_EQ(Attr{run.At(3, 24).attr}, Attr{kColour.selected})
      << "the item under the button is highlighted";
  EXPECT_EQ(run.At(7, 2).ch, 'B') << "the box stays open while the button is held";
  run.machine.PushMouse(MouseEvent::Action::Move, 40, 12);
  run.machine.PushMouse(MouseEvent::Action::Release, 40, 12);
  // The pressed item is Quit. Had the release chosen it, Run would have returned instead of
  // throwing, and this call would fail.
  run.UntilInputEnds();
  EXPECT_TRUE(run.app->commands.empty());
  EXPECT_FALSE(run.app->MenuBarActive());
  EXPECT_EQ(Attr{run.At(7, 0).attr}, Attr{kColour.normal});
  EXPECT_EQ(run.At(7, 2), (Cell{0xB0, kColour.desktop}));
  EXPECT_EQ(Attr{run.At(3, 24).attr}, Attr{kColour.normal});
}

TEST(Application, DestructionClearsTheScreenAndShowsTheCursor) {
  AppRun run;
  // F1 is the status line's key for Quit, so Run returns normally and is called directly, not
  // through UntilInputEnds, which expects an exception.
  run.machine.PushKey(kKeyF1);
  run.app->Run();
  run.app.reset();
  for (int y = 0; y < 25; ++y)
    EXPECT_EQ(run.machine.Screen().Text(y), std::string(80, ' '));
  EXPECT_EQ(Attr{run.At(0, 0).attr}, Attr{kPlainAttribute});
  EXPECT_TRUE(run.machine.CursorVisible());
}

}  // namespace
}  // namespace ixen
