/*
 * The Push methods append steps to the end of one queue, and each ReadInput takes the step at its
 * front, so keys, mouse events and resizes reach the program in the order the test pushed them.
 */
#include "tests/support/memory_machine.h"

namespace ixen {

MemoryMachine::MemoryMachine(int width, int height, VideoMode mode)
    : Machine(width, height), mode_(mode) {}

void MemoryMachine::PushKey(KeyCode key) {
  script_.push_back({.event = {.kind = InputEvent::Kind::Key, .key = key}});
}

void MemoryMachine::PushEvent(const InputEvent& event) {
  script_.push_back({.event = event});
}

void MemoryMachine::PushText(std::string_view text) {
  for (const char c : text) {
    PushKey(c == '\r' || c == '\n' ? kKeyEnter : KeyForChar(static_cast<std::uint8_t>(c)));
  }
}

void MemoryMachine::PushMouse(MouseEvent::Action action, int x, int y) {
  script_.push_back({.event = {.kind = InputEvent::Kind::Mouse, .mouse = {action, x, y}}});
}

void MemoryMachine::PushResize(int width, int height) {
  script_.push_back({.width = width, .height = height});
}

InputEvent MemoryMachine::ReadInput() {
  if (script_.empty()) throw InputClosed("the test script has no more input");
  const Step step = script_.front();
  script_.pop_front();
  // Width 0 marks an input step. A resize step sets the new size first and then returns its
  // default-constructed event.
  if (step.width != 0) Resized(step.width, step.height);
  return step.event;
}

}  // namespace ixen
