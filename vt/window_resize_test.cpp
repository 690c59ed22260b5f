#include "vt/window_resize.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ixen {
namespace {

using Size = std::optional<TerminalSize>;

TEST(WindowResize, AsksOnceForAtLeastEightyByTwentyFive) {
  const struct {
    TerminalSize size;
    Size asked;
  } kCases[] = {
      {{80, 24}, TerminalSize{80, 25}},   {{71, 22}, TerminalSize{80, 25}},
      {{120, 20}, TerminalSize{120, 25}}, {{70, 40}, TerminalSize{80, 40}},
      {{80, 25}, std::nullopt},           {{132, 50}, std::nullopt},
  };
  for (const auto& c : kCases) {
    WindowResize resize;
    EXPECT_EQ(resize.Ask(c.size), c.asked) << c.size.width << "x" << c.size.height;
    EXPECT_EQ(resize.Ask(c.size), std::nullopt);
  }
}

// After an 80x24 window was asked for 80x25: the sizes it took, in order, then the size at
// exit, and whether it is asked for 80x24 again.
TEST(WindowResize, GivesTheOldSizeBackOnlyWhenTheGrowthWasItsOwnAndStayed) {
  const struct {
    const char* name;
    std::vector<TerminalSize> seen;
    TerminalSize atExit;
    bool givesBack;
  } kCases[] = {
      {"grown as asked", {{80, 25}}, {80, 25}, true},
      {"signals with no change too", {{80, 24}, {80, 25}, {80, 25}}, {80, 25}, true},
      {"never answered", {}, {80, 24}, false},
      {"grown otherwise", {{81, 26}}, {81, 26}, false},
      {"resized by the user after", {{80, 25}, {100, 30}}, {100, 30}, false},
      {"resized by the user and back", {{80, 25}, {100, 30}, {80, 25}}, {80, 25}, false},
      {"resized as it exits", {{80, 25}}, {90, 30}, false},
  };
  for (const auto& c : kCases) {
    WindowResize resize;
    ASSERT_TRUE(resize.Ask({80, 24}));
    for (const TerminalSize size : c.seen)
      resize.Saw(size);
    EXPECT_EQ(resize.GiveBack(c.atExit), c.givesBack ? Size(TerminalSize{80, 24}) : std::nullopt)
        << c.name;
  }
}

// A terminal that refuses the request leaves the window as it is: the user's resize to the
// very size asked for, later, is no answer.
TEST(WindowResize, ALateChangeToTheSizeAskedForIsTheUsers) {
  const WindowResize::Clock::time_point start{};
  const struct {
    std::chrono::milliseconds after;
    bool givesBack;
  } kCases[] = {{std::chrono::milliseconds(30), true},
                {WindowResize::kAnswerTime, true},
                {WindowResize::kAnswerTime + std::chrono::milliseconds(1), false},
                {std::chrono::seconds(20), false}};
  for (const auto& c : kCases) {
    WindowResize resize;
    ASSERT_TRUE(resize.Ask({80, 24}, start));
    resize.Saw({80, 25}, start + c.after);
    EXPECT_EQ(resize.GiveBack({80, 25}).has_value(), c.givesBack) << c.after.count() << " ms";
  }
}

TEST(WindowResize, WithoutARequestNothingIsGivenBack) {
  WindowResize resize;
  resize.Saw({80, 25});
  EXPECT_EQ(resize.GiveBack({80, 25}), std::nullopt);
  EXPECT_EQ(resize.Ask({100, 40}), std::nullopt);
  EXPECT_EQ(resize.GiveBack({100, 40}), std::nullopt);
}

}  // namespace
}  // namespace ixen
