/*
 * Carries the program's screen, input and tones to and from the page through small JavaScript
 * calls. Drawing is held back: Flush only sets changed_, and Show sends the screen before a read,
 * a pause, a tone or the end. ReadInput goes round showing, parsing, waiting and taking bytes
 * until it has an event. FollowSize decides whether the screen or the small-window notice is up,
 * and Show sends nothing during the notice.
 */
#include "browser/browser_machine.h"

#include <emscripten.h>

#include <array>
#include <string_view>

#include "vt/key_strings.h"
#include "vt/xterm_capabilities.h"

// The page's side, `Module.ixenHost` (browser/page/ixen_page.js): its terminal, its speaker.
EM_JS(void, HostWrite, (const char* bytes, int length),
      { Module.ixenHost.write(HEAPU8.slice(bytes, bytes + length)); });
EM_JS(int, HostWidth, (), { return Module.ixenHost.width(); });
EM_JS(int, HostHeight, (), { return Module.ixenHost.height(); });
EM_JS(int, HostResized, (), { return Module.ixenHost.takeResize() ? 1 : 0; });
// The page must return at most capacity bytes, since all it returns is copied into buffer.
EM_JS(int, HostTakeInput, (char* buffer, int capacity), {
  const bytes = Module.ixenHost.takeInput(capacity);
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
// Resolves when input or a new size arrives, or after the time (-1: however long it takes).
EM_ASYNC_JS(void, HostWaitForInput, (int milliseconds),
            { await Module.ixenHost.waitForInput(milliseconds); });
EM_JS(void, HostToneOn, (unsigned hertz), { Module.ixenHost.toneOn(hertz); });
EM_JS(void, HostToneOff, (), { Module.ixenHost.toneOff(); });

namespace ixen {
namespace {

void Send(std::string_view bytes) {
  if (!bytes.empty()) HostWrite(bytes.data(), static_cast<int>(bytes.size()));
}

TerminalSize HostSize() {
  return {HostWidth(), HostHeight()};
}

}  // namespace

std::unique_ptr<BrowserMachine> BrowserMachine::Open() {
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<BrowserMachine>(new BrowserMachine(HostSize()));
}

BrowserMachine::BrowserMachine(TerminalSize size)
    : Machine(size.width, size.height),
      parser_(KeyStrings{}, InputParser::Text::Utf8()),
      writer_(XtermCapabilities()) {
  // Enter comes first because FollowSize may already send the notice.
  Send(writer_.Enter());
  FollowSize(size);
}

BrowserMachine::~BrowserMachine() {
  // Changes still held back go out before the terminal is given up.
  Show();
  Send(writer_.Leave());
}

void BrowserMachine::Show() {
  // Returning early during the notice leaves changed_ set, so the screen is still owed.
  if (!changed_ || tooSmall_) return;
  changed_ = false;
  Send(writer_.Update(Screen()));
}

void BrowserMachine::SetCursorVisible(bool visible) {
  Send(writer_.SetCursorVisible(visible));
}

void BrowserMachine::ToneOn(unsigned hertz) {
  Show();
  HostToneOn(hertz);
}

void BrowserMachine::ToneOff() {
  HostToneOff();
}

void BrowserMachine::Wait(unsigned milliseconds) {
  Show();
  emscripten_sleep(milliseconds);
}

InputEvent BrowserMachine::ReadInput() {
  for (;;) {
    Show();
    // One batch of bytes can hold several events, so those already decoded go out before any new
    // wait.
    if (const auto event = parser_.Next()) return *event;
    HostWaitForInput(quiet_.StartWait(parser_));
    // A new size of the screen is an input of its own, so that a wait for a larger window
    // looks again.
    if (HostResized() != 0 && FollowSize(HostSize())) return {};
    // A wait that brought no bytes is reported to quiet_; either way the next round asks the
    // parser again.
    if (!TakeInput()) quiet_.NothingRead(parser_);
  }
}

bool BrowserMachine::TakeInput() {
  std::array<char, 4096> bytes{};
  const int count = HostTakeInput(bytes.data(), static_cast<int>(bytes.size()));
  if (count <= 0) return false;
  quiet_.Feed(parser_, std::string_view(bytes.data(), static_cast<std::size_t>(count)));
  return true;
}

bool BrowserMachine::FollowSize(TerminalSize size) {
  // The terminal's contents can no longer be relied on, so the next Show must send the screen even
  // if the program draws nothing.
  writer_.Invalidate();
  changed_ = true;
  tooSmall_ = !LargeEnough(size);
  if (tooSmall_) {
    Send(writer_.Notice(SmallWindowNotice(size)));
    return false;
  }
  // Read before Resized changes it. The notice leaves the screen's size alone, so going from 80x25
  // to 79x24 and back returns false: the screen is sent again, but no input event arises.
  const TerminalSize before{Screen().Width(), Screen().Height()};
  Resized(size.width, size.height);
  return size != before;
}

}  // namespace ixen
