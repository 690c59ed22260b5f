/*
 * Keeps the state for one terminal: its capabilities, a copy of the screen last given to Update,
 * which Invalidate drops, and the latest cursor choice.
 */
#include "platform/terminal/terminal_writer.h"

#include <utility>

namespace ixen {

TerminalWriter::TerminalWriter(TerminalCapabilities capabilities)
    : capabilities_(std::move(capabilities)) {}

std::string TerminalWriter::Enter() const {
  return {};
}

std::string TerminalWriter::Update(const ScreenBuffer& screen) {
  shown_ = screen;
  return {};
}

void TerminalWriter::Invalidate() {
  shown_.reset();
}

std::string TerminalWriter::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  return {};
}

}  // namespace ixen
