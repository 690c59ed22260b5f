#pragma once

#include <memory>

#include "platform/machine.h"
#include "vt/input_parser.h"
#include "vt/input_quiet.h"
#include "vt/terminal_size.h"
#include "vt/terminal_writer.h"

namespace ixen {

// The machine in a web page: xterm.js is its terminal. What xterm.js sends is decoded by the
// terminal's input parser, the cells go out through the terminal writer with xterm-256color's
// strings, the size is xterm.js's (below 80x25 it shows the small-window notice), tones play
// through Web Audio and the clock is the browser's. The waits for input and the pauses hand
// control back to the browser until they end.
class BrowserMachine : public Machine {
 public:
  // Takes over the page's terminal at its present size.
  static std::unique_ptr<BrowserMachine> Open();
  ~BrowserMachine() override;

  VideoMode Mode() const override { return VideoMode::Colour; }
  // Marks the screen changed; the changes go out before the program next waits.
  void Flush() override { changed_ = true; }
  void SetCursorVisible(bool visible) override;
  void ToneOn(unsigned hertz) override;
  void ToneOff() override;
  void Wait(unsigned milliseconds) override;

 protected:
  InputEvent ReadInput() override;

 private:
  explicit BrowserMachine(TerminalSize size);

  void Show();
  // Feeds the parser what the page's terminal sent since the last call; false when nothing.
  bool TakeInput();
  // The screen takes the terminal's new size, or, below 80x25, the notice shows instead;
  // true when the screen took a new size.
  bool FollowSize(TerminalSize size);

  InputParser parser_;
  TerminalWriter writer_;
  InputQuiet quiet_;
  bool changed_ = true;
  bool tooSmall_ = false;
};

}  // namespace ixen
