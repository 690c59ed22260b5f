/*
 * Buffers text on its way to a descriptor and splits what comes from one into lines. The reader
 * keeps its unread bytes between begin_ and end_: Next looks for a line feed there, and Fill moves
 * the rest to the front and reads more behind it. The file classes supply the system calls, and
 * each read first flushes the output tied to the reader.
 */
#include "platform/text_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/write_all.h"

namespace ixen {

void BufferedOutput::Write(std::string_view text) {
  if (error_ != 0) return;
  // What is buffered goes out first, which keeps the order and leaves the buffer empty for a large
  // text that bypasses it.
  if (buffer_.size() + text.size() > kCapacity) Flush();
  if (text.size() >= kCapacity) {
    if (error_ == 0) error_ = WriteAll(text);
    return;
  }
  buffer_.append(text);
}

bool BufferedOutput::Flush() {
  if (error_ == 0 && !buffer_.empty()) error_ = WriteAll(buffer_);
  // Cleared after a failure too: those bytes are dropped, not tried again.
  buffer_.clear();
  return error_ == 0;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters of UTF-8 text: every byte but the continuation bytes.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

LineReader::Status LineReader::Next(std::string_view& line) {
  for (;;) {
    if (!PassedByteOrderMark()) {
      Fill();
      continue;
    }
    const char* start = buffer_.data() + begin_;
    const auto* end = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    if (end == nullptr && ended_) {
      // A line that a read error cut short is not a line.
      if (error_ != 0) return Status::Error;
      // While skipping, an empty rest still belongs to a too-long line that has yet to be
      // reported.
      if (begin_ == end_ && !skipping_) return Status::End;
      // The last line, without a line end.
      end = buffer_.data() + end_;
    }
    if (end != nullptr) return Take(start, end, line);
    // Beyond 4 * 4096 + 1 = 16385 bytes no valid line can fit. Dropping them here also means Fill
    // always has room: a read of size 0 would look like the end of the stream.
    if (end_ - begin_ > kLongestBytes) {
      // Only the first piece holds the line's start; later ones must not overwrite it.
      if (!skipping_) head_.assign(start, kLongestLine);
      skipping_ = true;
      begin_ = end_;
    }
    Fill();
  }
}

bool LineReader::PassedByteOrderMark() {
  if (started_) return true;
  const std::string_view start(buffer_.data() + begin_, end_ - begin_);
  // An empty buffer counts as a possible start as well, so this also brings about the first read.
  if (!ended_ && start.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(start))
    return false;
  started_ = true;
  if (start.starts_with(kByteOrderMark)) begin_ += kByteOrderMark.size();
  return true;
}

LineReader::Status LineReader::Take(const char* start, const char* end, std::string_view& line) {
  auto length = static_cast<std::size_t>(end - start);
  // The + 1 passes the line feed; a last line has none, hence the limit at end_.
  begin_ = std::min(begin_ + length + 1, end_);
  if (length > 0 && start[length - 1] == '\r') --length;
  line = {start, length};
  if (skipping_) {
    skipping_ = false;
    line = head_;
    return Status::TooLong;
  }
  // Characters never outnumber bytes, so only longer lines are counted: 4096 micro signs take 8192
  // bytes and still fit.
  if (length <= kLongestLine || CharacterCount(line) <= kLongestLine) return Status::Line;
  line = line.substr(0, kLongestLine);
  return Status::TooLong;
}

void LineReader::Fill() {
  const std::size_t kept = end_ - begin_;
  std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
  begin_ = 0;
  end_ = kept;
  const long count = ReadSome(buffer_.data() + end_, buffer_.size() - end_);
  if (count > 0) {
    end_ += static_cast<std::size_t>(count);
    return;
  }
  if (count < 0) error_ = errno;
  ended_ = true;
}

namespace {

// Waits for the descriptor when it is in non-blocking mode (another program may have left it
// so); true when the read is to be tried again.
bool TryAgain(int fd) {
  // Relies on errno as the failed read left it, so nothing may come between the two.
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
  poll(&ready, 1, -1);
  return true;
}

class FileOutput final : public BufferedOutput {
 public:
  explicit FileOutput(int fd) : fd_(fd) {}

 private:
  int WriteAll(std::string_view bytes) override {
    // A write that takes no byte fails with no errno of its own.
    errno = 0;
    if (ixen::WriteAll(fd_, bytes)) return 0;
    // 0 would mean success to the caller, so a failure without an errno becomes EIO.
    return errno != 0 ? errno : EIO;
  }

  int fd_;
};

class FileLines final : public LineReader {
 public:
  FileLines(int fd, BufferedOutput& waiting) : fd_(fd), waiting_(waiting) {}
  ~FileLines() override {
    // Standard input was not opened here and stays open.
    if (fd_ != STDIN_FILENO) close(fd_);
  }

 private:
  long ReadSome(char* data, std::size_t size) override {
    waiting_.Flush();
    for (;;) {
      const ssize_t count = read(fd_, data, size);
      if (count >= 0 || !TryAgain(fd_)) return count;
    }
  }

  int fd_;
  // Must outlive the reader, which flushes it before each read.
  BufferedOutput& waiting_;
};

}  // namespace

// The descriptor is not closed with the object, nor is the buffer flushed: the caller has to call
// Flush before letting go of it.
std::unique_ptr<BufferedOutput> OutputTo(int fd) {
  return std::make_unique<FileOutput>(fd);
}

std::unique_ptr<LineReader> LinesOf(std::string_view path, BufferedOutput& waiting) {
  if (path == "-") return std::make_unique<FileLines>(STDIN_FILENO, waiting);
  const int fd = open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<FileLines>(fd, waiting);
}

}  // namespace ixen
