/*
 * Turns the back end's raw input into keys for a line input or events for the run loop. Both
 * readers share the key held back after an Esc and the queue of mouse changes, so callers can
 * switch between them without losing what is kept there.
 */
#include "platform/machine.h"

#include <utility>

namespace ixen {

KeyCode Machine::NextKey() {
  // The held key goes first, and reading it clears it, so it is delivered once.
  if (keyAfterEsc_ != 0) return std::exchange(keyAfterEsc_, 0);
  for (;;) {
    const InputEvent event = ReadInput();
    if (event.kind == InputEvent::Kind::Key) {
      if (event.afterEsc) {
        keyAfterEsc_ = event.key;
        return kKeyEsc;
      }
      if (event.key != 0) return event.key;
      continue;
    }
    // When the queue is full, the newest change is dropped.
    if (event.mouse.action != MouseEvent::Action::Move && mouseQueue_.size() < kMouseQueueSize) {
      mouseQueue_.push_back(event.mouse);
    }
  }
}

InputEvent Machine::NextEvent() {
  const auto keyEvent = [](KeyCode key) {
    return InputEvent{.kind = InputEvent::Kind::Key, .key = key};
  };
  if (keyAfterEsc_ != 0) return keyEvent(std::exchange(keyAfterEsc_, 0));
  if (!mouseQueue_.empty()) {
    const InputEvent event{.kind = InputEvent::Kind::Mouse, .mouse = mouseQueue_.front()};
    mouseQueue_.pop_front();
    return event;
  }
  for (;;) {
    const InputEvent event = ReadInput();
    if (event.kind != InputEvent::Kind::Key) return event;
    // Tested before the empty key, because an Alt key may come with key 0.
    if (event.metaKey != 0) return keyEvent(event.metaKey);
    // No key: the screen took a new size, which Resized has dealt with.
    if (event.key == 0) continue;
    if (!event.afterEsc) return event;
    keyAfterEsc_ = event.key;
    return keyEvent(kKeyEsc);
  }
}

bool Machine::WaitUntilLargeEnough(KeyCode stop) {
  // The size is read again after each input, since Resized can change it during ReadInput.
  while (screen_.Width() < kLeastWidth || screen_.Height() < kLeastHeight) {
    const InputEvent event = ReadInput();
    if (event.kind == InputEvent::Kind::Key && event.key == stop) return false;
  }
  return true;
}

void Machine::Resized(int width, int height) {
  // The old size must be read before Resize replaces it.
  const int oldWidth = screen_.Width();
  const int oldHeight = screen_.Height();
  if (!screen_.Resize(width, height)) return;
  if (resizeHandler_) resizeHandler_(oldWidth, oldHeight);
  Flush();
}

}  // namespace ixen
