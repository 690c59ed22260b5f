#pragma once

#include <optional>
#include <string>

#include "platform/screen_buffer.h"
#include "platform/terminal/cell_style.h"

namespace ixen {

// What the writer needs to know of a terminal: its terminfo strings (parameterised ones in
// terminfo's own notation, empty when the terminal lacks them), flags and colour depth.
struct TerminalCapabilities {
  std::string cursorAddress;      // cup
  std::string setForeground;      // setaf
  std::string setBackground;      // setab
  std::string resetAttributes;    // sgr0
  std::string bold;               // bold
  std::string reverse;            // rev
  std::string enterScreen;        // smcup: the alternate screen
  std::string leaveScreen;        // rmcup
  std::string hideCursor;         // civis
  std::string showCursor;         // cnorm
  std::string enableLineDrawing;  // enacs
  std::string enterLineDrawing;   // smacs
  std::string leaveLineDrawing;   // rmacs
  std::string lineDrawingChars;   // acsc: pairs of (line-drawing letter, what to send)
  std::string marginsOff;         // rmam
  std::string marginsOn;          // smam
  bool autoMargins = true;        // am
  bool deferredWrap = false;      // xenl
  ColourDepth depth = ColourDepth::Sixteen;
  // Whether glyphs may go out as UTF-8; otherwise ASCII and the line-drawing set.
  bool utf8 = true;
};

// Turns screens of cells into the bytes that show them on the terminal. It remembers what the
// terminal shows, where its cursor is and which attributes are set, so that an update sends
// only the changed cells, moves the cursor only when it is not already in place and sets
// attributes only when they change. Every cell is drawn with explicit colours.
class TerminalWriter {
 public:
  explicit TerminalWriter(TerminalCapabilities capabilities);

  // What to send to take over the terminal (alternate screen, cursor shown or hidden, mouse
  // and paste modes on) and to give it back (modes off, attributes reset, cursor visible,
  // alternate screen left). Leave() is computed once up front so that a signal handler can
  // write it with write(2) without allocating.
  std::string Enter() const;
  const std::string& Leave() const { return leave_; }
  // The bytes that bring the terminal from what it shows to `screen`; only changed cells.
  std::string Update(const ScreenBuffer& screen);
  // Forget what the terminal shows, so that the next Update redraws every cell (after a
  // resume, a resize, or a notice drawn over the screen).
  void Invalidate();
  // The bytes that show or hide the cursor; Enter() keeps the choice.
  std::string SetCursorVisible(bool visible);

 private:
  TerminalCapabilities capabilities_;
  std::string leave_;
  bool cursorVisible_ = false;
  // What the terminal shows; empty until the first update and after Invalidate().
  std::optional<ScreenBuffer> shown_;
};

}  // namespace ixen
