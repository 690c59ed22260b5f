#pragma once

#include <memory>
#include <optional>

#include "platform/machine.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/input_parser.h"

struct screen;
struct termios;

namespace ixen {

// The machine on a real terminal: the cells go out through the terminal's own description
// (alternate screen, explicit colours, CP437 glyphs as Unicode), and the keyboard, mouse and
// pasted text are read raw from standard input and decoded here.
class TerminalMachine : public Machine {
 public:
  // Takes over the terminal on standard input and output at its present size; throws
  // std::runtime_error when there is no terminal or its type is unknown.
  static std::unique_ptr<TerminalMachine> Open();
  // Gives the terminal back as it was found.
  ~TerminalMachine() override;

  VideoMode Mode() const override { return mode_; }
  // Marks the screen changed; the changes go out in one refresh before the program next
  // waits (for input, a tone or a pause), so a burst of writes is one update on the wire.
  void Flush() override;
  void SetCursorVisible(bool visible) override;
  void ToneOn(unsigned hertz) override;
  void ToneOff() override;
  void Wait(unsigned milliseconds) override;

 protected:
  InputEvent ReadInput() override;

 private:
  TerminalMachine(screen* terminal, std::unique_ptr<termios> shellModes, int width, int height);

  // Sends the cells changed since the last refresh, in one refresh.
  void Show();
  void DrawCell(int x, int y, Cell cell);
  // Feeds the parser what the terminal sends next; throws InputClosed at its end.
  void ReadMore();

  screen* terminal_;
  std::unique_ptr<termios> shellModes_;
  InputParser parser_;
  ColourDepth depth_;
  VideoMode mode_;
  bool linuxConsole_;
  // What the terminal shows, as of the last flush; empty until the first one.
  std::optional<ScreenBuffer> shown_;
  bool changed_ = true;
};

}  // namespace ixen
