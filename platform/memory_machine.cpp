/*
 * Feeds a Machine from a script: the Push methods here append events to script_ and ReadInput
 * takes them off the front, so they are read in the order pushed, and reading past the end throws.
 */
#include "platform/memory_machine.h"

namespace ixen {

MemoryMachine::MemoryMachine(int width, int height, VideoMode mode)
    : Machine(width, height), mode_(mode) {}

void MemoryMachine::PushKey(KeyCode key) {
  script_.push_back({.kind = InputEvent::Kind::Key, .key = key});
}

void MemoryMachine::PushText(std::string_view text) {
  for (const char c : text) {
    // A CR LF pair gives Enter twice.
    PushKey(c == '\r' || c == '\n' ? kKeyEnter : KeyForChar(static_cast<std::uint8_t>(c)));
  }
}

void MemoryMachine::PushMouse(MouseEvent::Action action, int x, int y) {
  script_.push_back({.kind = InputEvent::Kind::Mouse, .mouse = {action, x, y}});
}

InputEvent MemoryMachine::ReadInput() {
  if (script_.empty()) throw InputClosed("the test script has no more input");
  const InputEvent event = script_.front();
  script_.pop_front();
  return event;
}

}  // namespace ixen
