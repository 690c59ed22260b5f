#include "platform/text_streams.h"
#include "platform/text_streams_test.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace ixen {
namespace {

// Each line as text, a too-long line as "<too long: N bytes from XXXX>" with the length and the
// first bytes of what it gives, an error as "<error N>".
std::vector<std::string> ReadAll(LineReader& reader) {
  std::vector<std::string> lines;
  std::string_view line;
  for (;;) {
    switch (reader.Next(line)) {
      case LineReader::Status::Line:
        lines.emplace_back(line);
        break;
      case LineReader::Status::TooLong:
        lines.push_back("<too long: " + std::to_string(line.size()) + " bytes from " +
                        std::string(line.substr(0, 4)) + ">");
        break;
      case LineReader::Status::Error:
        lines.push_back("<error " + std::to_string(reader.Error()) + ">");
        return lines;
      case LineReader::Status::End:
        return lines;
    }
  }
}

TEST(LineReaderTest, SplitsLinesHoweverTheBytesArrive) {
  constexpr std::size_t kLongest = LineReader::kLongestLine;
  const std::string longest(kLongest, '7');
  const std::string tooLong(kLongest + 1, '8');
  const std::string huge(300'000, '9');
  const std::string longHead = "<too long: " + std::to_string(kLongest) + " bytes from ";
  // The longest line counts characters: as many micro signs, of two bytes each, fit.
  std::string micros;
  for (std::size_t i = 0; i < kLongest; ++i)
    micros += "\u00B5";
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"one\ntwo\n", {"one", "two"}},
      {"\n\nlast", {"", "", "last"}},
      {longest + "\n" + tooLong + "\nafter", {longest, longHead + "8888>", "after"}},
      {huge + "\n" + huge + "\nafter\n", {longHead + "9999>", longHead + "9999>", "after"}},
      {"a\n" + huge, {"a", longHead + "9999>"}},
      // CR LF ends a line as LF does, and its CR does not count in the length.
      {"one\r\ntwo\r\n\r\nthree\r", {"one", "two", "", "three"}},
      {"a\r\r\n" + longest + "\r\n", {"a\r", longest}},
      {micros + "\n\u00B5" + micros + "\n", {micros, longHead + "\u00B5\u00B5>"}},
      // A byte-order mark is taken off the start of the text only.
      {bom + "one\n" + bom + "two\n", {"one", bom + "two"}},
      {bom, {}},
      {"\xEF\xBB", {"\xEF\xBB"}},
      {"\xEF\xBBone\n", {"\xEF\xBBone"}},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4095}, std::string::npos}) {
      SCOPED_TRACE(c.text.substr(0, 20) + " in pieces of " + std::to_string(piece));
      TextLines reader(c.text, piece);
      EXPECT_EQ(ReadAll(reader), c.lines);
    }
  }
}

TEST(LineReaderTest, ReportsAReadErrorAfterTheLinesBeforeIt) {
  // The reads give "one", then a line end with "tw", then the error; the cut-off "tw" must not
  // appear as a line.
  TextLines reader("one\ntw", 3, EIO);
  EXPECT_EQ(ReadAll(reader),
            (std::vector<std::string>{"one", "<error " + std::to_string(EIO) + ">"}));
}

TEST(BufferedOutputTest, HandsOnInLargePiecesAndKeepsTheFirstFailure) {
  TextOutput output;
  output.Write("a");
  output.Write("b");
  EXPECT_TRUE(output.pieces.empty());
  EXPECT_TRUE(output.Flush());
  output.Write(std::string(100'000, 'c'));
  EXPECT_EQ(output.pieces, (std::vector<std::string>{"ab", std::string(100'000, 'c')}));

  TextOutput full(3, ENOSPC);
  full.Write("abcd");
  EXPECT_FALSE(full.Flush());
  EXPECT_EQ(full.Error(), ENOSPC);
  // This one byte would fit in the room of 3; only the kept error stops it.
  full.Write("e");
  EXPECT_FALSE(full.Flush());
  EXPECT_TRUE(full.pieces.empty());
}

TEST(TextStreamsTest, ReportTheSystemsErrors) {
  const auto full = OutputTo(open("/dev/full", O_WRONLY | O_CLOEXEC));
  full->Write("x\n");
  EXPECT_FALSE(full->Flush());
  EXPECT_EQ(full->Error(), ENOSPC);

  TextOutput waiting;
  errno = 0;
  EXPECT_EQ(LinesOf("/nonexistent/batch", waiting), nullptr);
  EXPECT_EQ(errno, ENOENT);
  // Opening a directory for reading succeeds; the first read is what fails.
  const auto directory = LinesOf("/", waiting);
  ASSERT_NE(directory, nullptr);
  EXPECT_EQ(ReadAll(*directory),
            (std::vector<std::string>{"<error " + std::to_string(EISDIR) + ">"}));
}

// The answers so far go out before a read that may wait for the writer, and only then: a
// line already read in needs no flush.
TEST(TextStreamsTest, FlushTheAnswersBeforeWaitingForInput) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "a\nb\n", 4), 4);
  // With the write end closed, the last Next meets the end of the input instead of waiting.
  close(fds[1]);
  const std::string path = "/dev/fd/" + std::to_string(fds[0]);
  TextOutput waiting;
  const auto lines = LinesOf(path, waiting);
  close(fds[0]);
  ASSERT_NE(lines, nullptr);
  std::string_view line;
  // This read takes in both lines, so the next call finds b in the buffer and reaches no flush.
  ASSERT_EQ(lines->Next(line), LineReader::Status::Line);
  waiting.Write("answer a\n");
  ASSERT_EQ(lines->Next(line), LineReader::Status::Line);
  EXPECT_EQ(line, "b");
  EXPECT_TRUE(waiting.pieces.empty());
  EXPECT_EQ(lines->Next(line), LineReader::Status::End);
  EXPECT_EQ(waiting.pieces, std::vector<std::string>{"answer a\n"});
}

}  // namespace
}  // namespace ixen
