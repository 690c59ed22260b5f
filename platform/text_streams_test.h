#pragma once

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/text_streams.h"

namespace ixen {

// Lines from a text handed out in pieces of at most `piece` bytes, then the end, or the
// error `error`.
class TextLines final : public LineReader {
 public:
  explicit TextLines(std::string text, std::size_t piece = std::string::npos, int error = 0)
      : text_(std::move(text)), piece_(piece), error_(error) {}

 private:
  long ReadSome(char* data, std::size_t size) override {
    const std::size_t count = std::min({size, piece_, text_.size() - next_});
    if (count == 0 && error_ != 0) {
      errno = error_;
      return -1;
    }
    text_.copy(data, count, next_);
    next_ += count;
    return static_cast<long>(count);
  }

  std::string text_;
  std::size_t piece_;
  std::size_t next_ = 0;
  int error_;
};

// Keeps what is handed on, each piece as it came; fails with `error` once a piece would take
// it beyond `room` bytes.
class TextOutput final : public BufferedOutput {
 public:
  explicit TextOutput(std::size_t room = std::string::npos, int error = ENOSPC)
      : room_(room), error_(error) {}

  std::vector<std::string> pieces;

  std::string Text() const {
    std::string text;
    for (const std::string& piece : pieces)
      text += piece;
    return text;
  }

 private:
  int WriteAll(std::string_view bytes) override {
    if (Text().size() + bytes.size() > room_) return error_;
    pieces.emplace_back(bytes);
    return 0;
  }

  std::size_t room_;
  int error_;
};

}  // namespace ixen
