/*
 * Checks the UTF-8 reader and writer with two tables. The first gives ReadUtf8 raw bytes, so
 * cut-off and malformed input is tested without the writer. The second sends code points through
 * AppendUtf8 and back through ReadUtf8, so the two must agree.
 */
#include "vt/utf8.h"

#include <gtest/gtest.h>

namespace ixen {
namespace {

using Status = Utf8Read::Status;

TEST(Utf8, ReadsTheFirstCharacter) {
  const struct {
    std::string_view bytes;
    Status status;
    char32_t code;
    // Stays 1 for incomplete and invalid input, however many bytes were looked at: E2 94 expects
    // 1, not 2.
    std::size_t length;
  } kCases[] = {
      {"A", Status::Complete, U'A', 1},
      {"\xC3\xA9x", Status::Complete, U'é', 2},
      {"\xE2\x94\x8C", Status::Complete, U'┌', 3},
      {"\xF0\x9F\x98\x80", Status::Complete, 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", Status::Complete, 0x10FFFF, 4},
      {"\xC3", Status::Incomplete, 0, 1},
      {"\xE2\x94", Status::Incomplete, 0, 1},
      {"\xF0\x9F\x98", Status::Incomplete, 0, 1},
      {"\x80", Status::Invalid, 0, 1},  // continuation byte first
      {"\xC3"
       "A",
       Status::Invalid, 0, 1},              // missing continuation
      {"\xC0\x80", Status::Invalid, 0, 1},  // overlong NUL
      {"\xE0\x80", Status::Invalid, 0, 1},  // overlong, known at the second byte
      {"\xED\xA0", Status::Invalid, 0, 1},  // surrogate, known at the second byte
      {"\xF4\x90", Status::Invalid, 0, 1},  // past U+10FFFF
      {"\xF5", Status::Invalid, 0, 1},
      {"\xFF", Status::Invalid, 0, 1},
  };
  for (const auto& [bytes, status, code, length] : kCases) {
    const Utf8Read read = ReadUtf8(bytes);
    EXPECT_EQ(read.status, status) << testing::PrintToString(bytes);
    EXPECT_EQ(read.length, length) << testing::PrintToString(bytes);
    // The code counts only for a complete character; the zeros in the other rows just fill the
    // column.
    if (status == Status::Complete) {
      EXPECT_EQ(read.code, code) << testing::PrintToString(bytes);
    }
  }
}

TEST(Utf8, WritesWhatItReadsBackAtEachLength) {
  // Both sides of each change in length are here: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF and
  // 0x10000.
  const struct {
    char32_t code;
    std::size_t length;
  } kCases[] = {{U'A', 1},  {0x7F, 1}, {0x80, 2},   {U'é', 2},    {0x7FF, 2},
                {0x800, 3}, {U'░', 3}, {0xFFFF, 3}, {0x10000, 4}, {0x10FFFF, 4}};
  for (const auto& [code, length] : kCases) {
    // The leading x shows that AppendUtf8 keeps what the string already held; it is skipped before
    // reading back.
    std::string bytes = "x";
    AppendUtf8(bytes, code);
    const Utf8Read read = ReadUtf8(std::string_view(bytes).substr(1));
    EXPECT_EQ(bytes.size(), 1 + length) << static_cast<unsigned>(code);
    EXPECT_EQ(read.status, Status::Complete) << static_cast<unsigned>(code);
    EXPECT_EQ(read.code, code);
    EXPECT_EQ(read.length, length);
  }
}

}  // namespace
}  // namespace ixen
