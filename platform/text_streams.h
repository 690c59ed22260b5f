#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ixen {

// Text written in large pieces: gathered in a buffer and handed on when it is full and on
// Flush. The first failure (a full disk, a closed pipe) is kept with its errno; after it,
// nothing more is written.
class BufferedOutput {
 public:
  BufferedOutput() { buffer_.reserve(kCapacity); }
  virtual ~BufferedOutput() = default;
  BufferedOutput(const BufferedOutput&) = delete;
  BufferedOutput& operator=(const BufferedOutput&) = delete;

  void Write(std::string_view text);
  // Hands on what is buffered; false once anything failed.
  bool Flush();
  // The errno of the first failure, or 0.
  int Error() const { return error_; }

 protected:
  // Writes all of the bytes; returns 0, or the errno of the failure.
  virtual int WriteAll(std::string_view bytes) = 0;

 private:
  static constexpr std::size_t kCapacity = 64 * 1024;
  std::string buffer_;
  int error_ = 0;
};

// The lines of a byte stream, read in large pieces, without their line ends (LF, or CR LF)
// and without a UTF-8 byte-order mark at the start. A line longer than kLongestLine characters
// is not kept: it is reported as too long with its first kLongestLine bytes and skipped to its
// end, so the memory stays bounded whatever comes in. The last line may lack its line end.
class LineReader {
 public:
  static constexpr std::size_t kLongestLine = 4096;
  enum class Status { Line, TooLong, End, Error };

  LineReader() : buffer_(kCapacity, '\0') {}
  virtual ~LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line, or the start of a line too long, valid until the next call; with Error,
  // the errno is Error().
  Status Next(std::string_view& line);
  int Error() const { return error_; }

 protected:
  // Up to size bytes into data: the count read, 0 at the end, or -1 with errno set.
  virtual long ReadSome(char* data, std::size_t size) = 0;

 private:
  static constexpr std::size_t kCapacity = 64 * 1024;
  // The most bytes a line of kLongestLine characters takes, with its CR.
  static constexpr std::size_t kLongestBytes = 4 * kLongestLine + 1;
  // Reads more after the bytes kept; at the end or on an error, marks the stream ended.
  void Fill();
  // False while the bytes so far may still be the start of a byte-order mark.
  bool PassedByteOrderMark();
  // The line from `start` to its line end at `end`, which is taken.
  Status Take(const char* start, const char* end, std::string_view& line);

  std::string buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool started_ = false;
  bool skipping_ = false;
  std::string head_;
  bool ended_ = false;
  int error_ = 0;
};

// Standard output or standard error.
std::unique_ptr<BufferedOutput> OutputTo(int fd);
// The lines of a file, or of standard input for "-"; before each read that may wait for the
// writer, `waiting` is flushed, so that what is answered so far is out. nullptr with errno
// set when the file cannot be opened.
std::unique_ptr<LineReader> LinesOf(std::string_view path, BufferedOutput& waiting);

}  // namespace ixen
