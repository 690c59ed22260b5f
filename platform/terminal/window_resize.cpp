#include "platform/terminal/window_resize.h"

#include <algorithm>

namespace ixen {

std::optional<TerminalSize> WindowResize::Ask(TerminalSize size) {
  if (state_ != State::None || LargeEnough(size)) return std::nullopt;
  state_ = State::Asked;
  old_ = size;
  asked_ = {std::max(size.width, kMinimumSize.width), std::max(size.height, kMinimumSize.height)};
  return asked_;
}

// The first change after the request is its answer: the size asked for, or the window's
// own (the user's, or the window system's) choice, which is then left alone.
void WindowResize::Saw(TerminalSize size) {
  if (state_ == State::Asked && size != old_) {
    state_ = size == asked_ ? State::Grown : State::Left;
  } else if (state_ == State::Grown && size != asked_) {
    state_ = State::Left;
  }
}

std::optional<TerminalSize> WindowResize::GiveBack(TerminalSize now) const {
  if (state_ != State::Grown || now != asked_) return std::nullopt;
  return old_;
}

}  // namespace ixen
