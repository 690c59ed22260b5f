#include "platform/machine.h"

namespace ixen {

KeyCode Machine::NextKey() {
  for (;;) {
    const InputEvent event = ReadInput();
    if (event.kind == InputEvent::Kind::Key) {
      if (event.key != 0) return event.key;
      continue;
    }
    if (event.mouse.action != MouseEvent::Action::Move && mouseQueue_.size() < kMouseQueueSize) {
      mouseQueue_.push_back(event.mouse);
    }
  }
}

InputEvent Machine::NextEvent() {
  while (mouseQueue_.empty()) {
    InputEvent event = ReadInput();
    if (event.kind == InputEvent::Kind::Key && event.metaKey != 0) event.key = event.metaKey;
    if (event.kind == InputEvent::Kind::Mouse || event.key != 0) return event;
  }
  InputEvent event{.kind = InputEvent::Kind::Mouse, .mouse = mouseQueue_.front()};
  mouseQueue_.pop_front();
  return event;
}

bool Machine::WaitUntilLargeEnough(KeyCode stop) {
  while (screen_.Width() < kLeastWidth || screen_.Height() < kLeastHeight) {
    const InputEvent event = ReadInput();
    if (event.kind == InputEvent::Kind::Key && event.key == stop) return false;
  }
  return true;
}

void Machine::Resized(int width, int height) {
  const int oldWidth = screen_.Width();
  const int oldHeight = screen_.Height();
  if (!screen_.Resize(width, height)) return;
  if (resizeHandler_) resizeHandler_(oldWidth, oldHeight);
  Flush();
}

}  // namespace ixen
