#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "vt/terminal_size.h"

namespace ixen {

// When to ask the window for a size (the terminal writer has the request): a window smaller
// than the screen is asked once to grow, and at exit to take its old size again, when the
// window took the size asked for as the answer, at once, and the user has not resized it
// since. A later change to that size is the user's.
class WindowResize {
 public:
  using Clock = std::chrono::steady_clock;
  // How long a terminal may take to answer.
  static constexpr std::chrono::seconds kAnswerTime{2};

  // The size that makes a window of this size large enough; none when it is, or when a size
  // was asked for already.
  std::optional<TerminalSize> Ask(TerminalSize size, Clock::time_point now = Clock::now());
  // The window has this size now.
  void Saw(TerminalSize size, Clock::time_point now = Clock::now());
  // The old size to ask for at exit, when the window has `now` then; none to leave it.
  std::optional<TerminalSize> GiveBack(TerminalSize now) const;

 private:
  enum class State : std::uint8_t { None, Asked, Grown, Left };
  State state_ = State::None;
  TerminalSize old_;
  TerminalSize asked_;
  Clock::time_point askedAt_;
};

}  // namespace ixen
