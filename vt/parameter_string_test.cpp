/*
 * Runs FormatParameters over a table of capability strings, each with two numbers and the exact
 * bytes expected. The closing rows hold strings that are refused, whether malformed or asking for
 * a string parameter, and these expect an empty result.
 */
#include "vt/parameter_string.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ixen {
namespace {

TEST(ParameterString, FillsInAsTheTerminalDescriptionsAsk) {
  // An else-if chain closed by a single %;: numbers below 8 give 3n, those below 16 give 9 and n -
  // 8, and larger ones give 38;5;n. So 12 fails the first test, passes the second and sends 9 and
  // 12 - 8 = 4, which is "94".
  constexpr std::string_view kSetForeground =
      "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  const struct {
    std::string_view capability;
    int first, second;
    std::string_view bytes;
  } kCases[] = {
      {"\033[%i%p1%d;%p2%dH", 4, 79, "\033[5;80H"},
      {"\033[%p1%dX", 12, 0, "\033[12X"},
      {kSetForeground, 3, 0, "\033[33m"},
      {kSetForeground, 12, 0, "\033[94m"},
      {kSetForeground, 200, 0, "\033[38;5;200m"},
      // the VT52's cursor address: row and column as bytes offset by a space
      {"\033Y%p1%' '%+%c%p2%' '%+%c", 2, 3, "\033Y\"#"},
      {"%p1%c", 0, 0, "\x80"},
      {"%p1%02d|%p1%:-4d|%p1%x|%p1%X|%p1%o|%p1%#x", 10, 0, "10|10  |a|A|12|0xa"},
      {"%p2%p1%-%d %p1%p2%/%d %p1%{0}%/%d %p1%{3}%m%d", 7, 2, "-5 3 0 1"},
      {"%p1%{6}%*%d %p1%{12}%&%d %p1%{1}%|%d %p1%{5}%^%d", 6, 0, "36 4 7 3"},
      {"%p1%{6}%=%d%p1%{6}%>%d%p1%{7}%<%d%p1%!%d%p1%~%d", 6, 0, "1010-7"},
      {"%p1%p2%A%d%p1%p2%O%d", 1, 0, "01"},
      {"%p1%Pa%p2%PZ%gZ%ga%-%d", 3, 10, "7"},
      {"%?%p1%t%?%p2%tboth%eone%;%enone%;", 1, 0, "one"},
      {"%?%p1%t%?%p2%tboth%eone%;%enone%;", 0, 1, "none"},
      {"%?%p1%{1}%=%tone%e%p1%{2}%=%ttwo%eother%;.", 2, 0, "two."},
      {"100%%", 0, 0, "100%"},
      {"%{65}%c%'B'%c%p3%d", 0, 0, "AB0"},
      {"%d%d", 0, 0, "00"},  // an empty stack gives 0
      {"", 1, 2, ""},
      {"%p1%s", 1, 0, ""},  // string parameters are never passed
      {"%p0%d", 1, 0, ""},
      {"%{12", 1, 0, ""},
      {"%'a", 1, 0, ""},
      {"%:-q", 1, 0, ""},
      {"trailing %", 1, 0, ""},
  };
  for (const auto& c : kCases) {
    // PrintToString escapes the control bytes, so a failing capability is printed as text instead
    // of acting on the terminal that shows the log.
    EXPECT_EQ(FormatParameters(c.capability, c.first, c.second), c.bytes)
        << testing::PrintToString(std::string(c.capability)) << " " << c.first << " " << c.second;
  }
}

}  // namespace
}  // namespace ixen
