#include "vt/window_resize.h"

#include <algorithm>

namespace ixen {

std::optional<TerminalSize> WindowResize::Ask(TerminalSize size, Clock::time_point now) {
  if (state_ != State::None || LargeEnough(size)) return std::nullopt;
  state_ = State::Asked;
  askedAt_ = now;
  old_ = size;
  asked_ = {std::max(size.width, kMinimumSize.width), std::max(size.height, kMinimumSize.height)};
  return asked_;
}

// The first change after the request is its answer when it comes at once and is the size
// asked for; any other is the user's (or the window system's) choice, which is left alone.
void WindowResize::Saw(TerminalSize size, Clock::time_point now) {
  if (state_ == State::Asked && size != old_) {
    state_ = size == asked_ && now - askedAt_ <= kAnswerTime ? State::Grown : State::Left;
  } else if (state_ == State::Grown && size != asked_) {
    state_ = State::Left;
  }
}

std::optional<TerminalSize> WindowResize::GiveBack(TerminalSize now) const {
  if (state_ != State::Grown || now != asked_) return std::nullopt;
  return old_;
}

}  // namespace ixen
