#pragma once

#include <cstdint>
#include <optional>

#include "platform/terminal/terminal_size.h"

namespace ixen {

// When to ask the window for a size (the terminal writer has the request): a window smaller
// than the screen is asked once to grow, and at exit to take its old size again, when the
// new size was the one asked for and the user has not resized it since.
class WindowResize {
 public:
  // The size that makes a window of this size large enough; none when it is, or when a size
  // was asked for already.
  std::optional<TerminalSize> Ask(TerminalSize size);
  // The window has this size now.
  void Saw(TerminalSize size);
  // The old size to ask for at exit, when the window has `now` then; none to leave it.
  std::optional<TerminalSize> GiveBack(TerminalSize now) const;

 private:
  enum class State : std::uint8_t { None, Asked, Grown, Left };
  State state_ = State::None;
  TerminalSize old_;
  TerminalSize asked_;
};

}  // namespace ixen
