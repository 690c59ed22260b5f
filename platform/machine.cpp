#include "platform/machine.h"

namespace ixen {

KeyCode Machine::NextKey() {
  for (;;) {
    const InputEvent event = ReadInput();
    if (event.kind == InputEvent::Kind::Key) return event.key;
    if (event.mouse.action != MouseEvent::Action::Move && mouseQueue_.size() < kMouseQueueSize) {
      mouseQueue_.push_back(event.mouse);
    }
  }
}

InputEvent Machine::NextEvent() {
  if (mouseQueue_.empty()) return ReadInput();
  InputEvent event{.kind = InputEvent::Kind::Mouse, .mouse = mouseQueue_.front()};
  mouseQueue_.pop_front();
  return event;
}

void Machine::Resized(int width, int height) {
  const int oldWidth = screen_.Width();
  const int oldHeight = screen_.Height();
  if (!screen_.Resize(width, height)) return;
  if (resizeHandler_) resizeHandler_(oldWidth, oldHeight);
  Flush();
}

}  // namespace ixen
