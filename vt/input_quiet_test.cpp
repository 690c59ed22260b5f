#include "vt/input_quiet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/names_test.h"

namespace ixen {
namespace {

// What a back end does, at a time in milliseconds on a clock of the test's: it reads bytes,
// begins to wait (and should wait `wait` at the most), or wakes from a wait with nothing read.
struct Step {
  enum class Action { Read, Wait, NothingRead };
  int at;
  Action action;
  std::string_view bytes = {};
  int wait = 0;
};

Step Read(int at, std::string_view bytes) {
  return {at, Step::Action::Read, bytes};
}
Step Wait(int at, int wait) {
  return {at, Step::Action::Wait, {}, wait};
}
Step NothingRead(int at) {
  return {at, Step::Action::NothingRead};
}

// The keys, space-separated; one joined to the ESC before it as ESC+ and the key.
std::string Describe(InputParser& parser) {
  std::string text;
  while (const auto event = parser.Next()) {
    text += (text.empty() ? "" : " ") + std::string(event->afterEsc ? "ESC+" : "") +
            KeyText(event->key);
  }
  return text;
}

// With the default escape wait, 40 ms.
TEST(InputQuiet, CountsTheQuietFromTheStartOfTheWait) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    const char* keys;
  } kCases[] = {
      {"the time spent on what was read is no pause",
       {Read(0, "a\033"), Wait(100, 40), Read(100, "[B")},
       "a Down"},
      {"a wait that ends after the escape wait",
       {Read(0, "\033"), Wait(0, 40), NothingRead(40)},
       "ESC"},
      {"a wait that ends before it decides nothing",
       {Read(0, "\033"), Wait(0, 40), NothingRead(39), Wait(39, 1), Read(39, "3")},
       "ESC+3"},
      {"a read that wakes late counts the quiet before it",
       {Read(0, "\033"), Wait(0, 40), Read(2500, "3")},
       "ESC 3"},
      {"a wait again with no read between counts from the first",
       {Read(0, "\033"), Wait(10, 40), Wait(30, 20), Wait(60, 0), NothingRead(60)},
       "ESC"},
      {"a paste waits for the paste's quiet",
       {Read(0, "\033[200~x"), Wait(0, 300), NothingRead(300)},
       "x"},
      {"nothing held waits however long", {Wait(0, -1), Read(5, "a"), Wait(5, -1)}, "a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InputParser parser;
    InputQuiet quiet;
    for (const Step& step : c.steps) {
      const InputQuiet::Clock::time_point now{std::chrono::milliseconds(step.at)};
      if (step.action == Step::Action::Read) {
        quiet.Feed(parser, step.bytes, now);
      } else if (step.action == Step::Action::Wait) {
        EXPECT_EQ(quiet.StartWait(parser, now), step.wait) << "at " << step.at;
      } else {
        quiet.NothingRead(parser, now);
      }
    }
    EXPECT_EQ(Describe(parser), c.keys);
  }
}

}  // namespace
}  // namespace ixen
