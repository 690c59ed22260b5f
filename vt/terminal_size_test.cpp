/*
 * Checks the size limit, the breaking and centring of notices, and the wording of the small-window
 * notice.
 */
#include "vt/terminal_size.h"

#include <gtest/gtest.h>

namespace ixen {
namespace {

TEST(TerminalSize, LargeEnoughFromEightyByTwentyFive) {
  const struct {
    TerminalSize size;
    bool large;
  } kCases[] = {
      {{80, 25}, true}, {{79, 25}, false}, {{80, 24}, false}, {{200, 60}, true}, {{0, 0}, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LargeEnough(c.size), c.large) << c.size.width << "x" << c.size.height;
  }
}

// In the 6 by 4 row, "aa bb" and "cc" leave 2 spare rows, so the first line is at 2 / 2 + 1 = 2;
// "cc" has 4 spare columns and starts at 3. A height of 0 leaves no lines.
TEST(TerminalSize, NoticeIsBrokenAtSpacesCentredAndClipped) {
  const struct {
    const char* text;
    TerminalSize size;
    std::vector<NoticeLine> lines;
  } kCases[] = {
      {"aa bb cc", {80, 25}, {{13, 37, "aa bb cc"}}},
      {"aa bb cc", {5, 25}, {{12, 1, "aa bb"}, {13, 2, "cc"}}},
      {"aa bb cc", {6, 4}, {{2, 1, "aa bb"}, {3, 3, "cc"}}},
      {"aa bb cc", {5, 1}, {{1, 1, "aa bb"}}},
      {"abcdefgh ij", {3, 3}, {{1, 1, "abc"}, {2, 1, "ij"}}},
      {"aa bb", {2, 0}, {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LayOutNotice(c.text, c.size), c.lines)
        << c.text << " on " << c.size.width << "x" << c.size.height;
  }
}

TEST(TerminalSize, SmallWindowNoticeSaysBothSizes) {
  EXPECT_EQ(SmallWindowNotice({70, 20}),
            (std::vector<NoticeLine>{
                {10, 7, "Ixen needs a window of at least 80x25; this one is 70x20."}}));
  // Adding "least" to the first 25 characters would make 31, over the width of 30, so it starts
  // the second line. Three lines in 10 rows begin at 7 / 2 + 1 = 4.
  EXPECT_EQ(SmallWindowNotice({30, 10}), (std::vector<NoticeLine>{
                                             {4, 3, "Ixen needs a window of at"},
                                             {5, 4, "least 80x25; this one is"},
                                             {6, 13, "30x10."},
                                         }));
}

}  // namespace
}  // namespace ixen
