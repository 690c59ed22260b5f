/*
 * Checks ExpandParameters against results written out by hand, then against tiparm on the
 * descriptions installed on the machine. The second test gathers names from the terminfo folders,
 * loads each with setupterm and feeds the same raw text and numbers to both expansions. It needs
 * an installed terminfo database, and counts its comparisons so that it cannot pass by skipping
 * everything.
 */
#include "platform/terminal/terminfo_parameters.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <term.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace ixen {
namespace {

TEST(TerminfoParameters, ExpandsTheStackLanguage) {
  // In the colour rows, 12 fails the test against 8, passes the one against 16 and goes out as '9'
  // and 12 - 8 = 4, so "94". The row with %Pa stores 3 and multiplies it by itself, then takes 7
  // modulo 2, then divides 5 by 0, which gives 0.
  const struct {
    std::string_view capability;
    int first;
    int second;
    std::string_view bytes;
  } kCases[] = {
      {"\033[%i%p1%d;%p2%dH", 4, 9, "\033[5;10H"},
      {"\033[%p1%dC", 12, 0, "\033[12C"},
      {"\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 3, 0, "\033[33m"},
      {"\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 12, 0, "\033[94m"},
      {"\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 200, 0,
       "\033[38;5;200m"},
      {"\033=%p1%' '%+%c%p2%' '%+%c", 1, 2, "\033=!\""},  // characters, as the VT52's
      {"%p1%03d|%p1%x|%p1%:-4d|", 42, 0, "042|2a|42  |"},
      {"%p1%Pa%ga%ga%*%d %{7}%{2}%m%d %p2%{0}%/%d", 3, 5, "9 1 0"},
      {"100%%", 0, 0, "100%"},
      {"%?%p1%t%?%p2%tA%eB%;%eC%;", 1, 0, "B"},
      {"%?%p1%t%?%p2%tA%eB%;%eC%;", 0, 1, "C"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ExpandParameters(c.capability, c.first, c.second), c.bytes)
        << testing::PrintToString(std::string(c.capability));
  }
}

// Every installed terminal description's strings that the writer fills in, against the
// terminal library's own expansion, for cursor positions and all 256 colours.
TEST(TerminfoParameters, AgreesWithTheTerminalLibraryForEveryDescription) {
  // A set, since several folders may hold the same name.
  std::set<std::string> names;
  for (const char* folder : {"/usr/share/terminfo", "/lib/terminfo", "/etc/terminfo"}) {
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    }
  }
  ASSERT_GT(names.size(), 10U);
  constexpr std::array kPositions = {std::pair{0, 0}, std::pair{5, 7}, std::pair{24, 79},
                                     std::pair{59, 199}};
  int compared = 0;
  for (const std::string& name : names) {
    int error = 0;
    // Passing &error makes setupterm return on failure; with a null pointer it would print a
    // message and exit.
    if (setupterm(name.c_str(), STDOUT_FILENO, &error) != 0) continue;
    for (const char* capability : {"cup", "hpa", "vpa", "cuf", "ech", "setaf", "setab"}) {
      const char* text = tigetstr(capability);
      if (text == nullptr || text == reinterpret_cast<char*>(-1)) continue;
      // Of the seven names only setaf and setab start with 's'; they take one colour from 0 to
      // 255, the others a position.
      const bool colour = capability[0] == 's';
      for (int i = 0; i < (colour ? 256 : static_cast<int>(kPositions.size())); ++i) {
        const auto [first, second] =
            colour ? std::pair{i, 0} : kPositions[static_cast<std::size_t>(i)];
        const char* expected = tiparm(text, first, second);
        if (expected == nullptr) continue;
        ASSERT_EQ(ExpandParameters(text, first, second), expected)
            << name << " " << capability << " " << first << "," << second;
        ++compared;
      }
    }
    // Each setupterm allocates a description, freed here before the next name.
    del_curterm(cur_term);
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace ixen
