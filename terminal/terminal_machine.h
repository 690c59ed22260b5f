#pragma once

#include <memory>

#include "platform/machine.h"
#include "terminal/signals.h"
#include "vt/cell_style.h"
#include "vt/input_parser.h"
#include "vt/input_quiet.h"
#include "vt/terminal_writer.h"
#include "vt/window_resize.h"

struct termios;

namespace ixen {

// The machine on a real terminal: the cells go out in the terminal's own control strings
// (alternate screen, explicit colours, CP437 glyphs as Unicode in a UTF-8 locale, else as
// ASCII and line drawing), and the keyboard, mouse and pasted text are read raw from
// standard input and decoded here, the text in the locale's charset.
class TerminalMachine : public Machine {
 public:
  // Takes over the terminal on standard input and output at its present size; throws
  // std::runtime_error, before anything is sent, when there is no terminal or its type is
  // unknown. A terminal smaller than 80x25 shows the small-window notice, and where it takes
  // the window-size request it is asked once to grow.
  static std::unique_ptr<TerminalMachine> Open();
  // Gives the terminal back as it was found, at its old size when the program grew it and the
  // user has not resized it since.
  ~TerminalMachine() override;

  VideoMode Mode() const override { return mode_; }
  // Marks the screen changed; the changes go out in one write before the program next
  // waits (for input, a tone or a pause), so a burst of writes is one update on the wire.
  void Flush() override;
  void SetCursorVisible(bool visible) override;
  void ToneOn(unsigned hertz) override;
  void ToneOff() override;
  void Wait(unsigned milliseconds) override;

 protected:
  InputEvent ReadInput() override;

 private:
  // The terminal's colour count, from its description, and NO_COLOR set or not, are read
  // once and give both the colour depth and the video mode.
  TerminalMachine(std::unique_ptr<termios> shellModes, const InputParser::Text& text, int colours,
                  bool noColour, int width, int height);

  // Sends the cells changed since the last refresh, in one write.
  void Show();
  // Feeds the parser what the terminal sends next; throws InputClosed at its end.
  void ReadMore();
  // Acts on the signals that came while the program waited: suspend, continue, resize;
  // whether the screen took a new size.
  bool HandleSignals();
  // Raw input and the writer's modes, with everything drawn again; and back as found.
  void TakeTerminal();
  void GiveBackTerminal();
  // Follows the terminal's present size: the screen takes it, or, below 80x25, the terminal
  // shows only a notice until it is large enough again. Whether the screen took a new size.
  bool FollowSize();
  // Whether the event is the terminal's suspend character.
  bool IsSuspendKey(const InputEvent& event) const;

  std::unique_ptr<termios> shellModes_;
  // The key the terminal's suspend character makes, which suspends the program as it would
  // any other; 0 when the terminal's modes give none.
  KeyCode suspendKey_;
  InputParser parser_;
  InputQuiet quiet_;
  ColourDepth depth_;
  VideoMode mode_;
  bool linuxConsole_;
  TerminalWriter writer_;
  // After the writer, whose Leave() its handlers send.
  SignalGuard signals_;
  bool changed_ = true;
  bool tooSmall_;
  WindowResize windowResize_;
};

}  // namespace ixen
