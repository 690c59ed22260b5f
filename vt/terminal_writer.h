#pragma once

#include <optional>
#include <string>

#include "platform/screen_buffer.h"
#include "vt/cell_style.h"
#include "vt/terminal_glyphs.h"
#include "vt/terminal_size.h"

namespace ixen {

// What the writer needs to know of a terminal: its terminfo strings (parameterised ones in
// terminfo's own notation, empty when the terminal lacks them), flags and colour depth.
struct TerminalCapabilities {
  std::string cursorAddress;      // cup
  std::string columnAddress;      // hpa
  std::string rowAddress;         // vpa
  std::string cursorRight;        // cuf
  std::string clearScreen;        // clear: erases everything and homes the cursor
  std::string eraseChars;         // ech
  std::string eraseLine;          // el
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
  std::string lineDrawingChars;   // acsc: pairs of line-drawing letter and what to send
  std::string marginsOff;         // rmam
  std::string marginsOn;          // smam
  std::string pasteOn;            // BE: bracketed paste
  std::string pasteOff;           // BD
  bool autoMargins = true;        // am
  bool deferredWrap = false;      // xenl
  bool backColourErase = false;   // bce: erasing fills with the current background
  // The terminal takes xterm's private modes: mouse tracking with SGR reports, and Meta sent
  // as Esc before the key rather than as the eighth bit; and its window-size request.
  bool xtermModes = false;
  // Whether mouse tracking and window sizes are asked for, where the terminal takes xterm's
  // modes.
  bool mouse = true;
  bool windowResize = true;
  ColourDepth depth = ColourDepth::Sixteen;
  // Whether glyphs may go out as UTF-8; otherwise ASCII and the line-drawing set.
  bool utf8 = true;
  friend bool operator==(const TerminalCapabilities&, const TerminalCapabilities&) = default;
};

// Turns screens of cells into the bytes that show them on the terminal. It remembers what the
// terminal shows, where its cursor is and which attributes are set, so that an update sends
// only the changed cells, moves the cursor only when it is not already in place and sets
// attributes only when they change. Every cell is drawn with explicit colours.
class TerminalWriter {
 public:
  explicit TerminalWriter(TerminalCapabilities capabilities);

  // What to send to take over the terminal (alternate screen, cursor shown or hidden, mouse
  // (clicks, button events and SGR reports, for terminals that know only the first or two),
  // paste and Esc-prefixed Meta modes on where the terminal has them, the user's Meta setting
  // saved first) and to give it back (modes off, Meta setting restored, attributes reset,
  // cursor visible, alternate screen left). Leave() is computed once up front so that a
  // signal handler can write it with write(2) without allocating.
  std::string Enter() const;
  const std::string& Leave() const { return leave_; }
  // The bytes that bring the terminal from what it shows to `screen`; only changed cells.
  // Where the terminal shows its cursor, it is left at the screen's cursor.
  std::string Update(const ScreenBuffer& screen);
  // The bytes that clear the terminal and write the lines in its default colours; what it
  // showed is forgotten.
  std::string Notice(const std::vector<NoticeLine>& notice);
  // Forget what the terminal shows, so that the next Update redraws every cell (after a
  // resume, a resize, or a notice drawn over the screen).
  void Invalidate();
  // The bytes that put the cursor in the top-left corner, where the shell goes on when there
  // is no alternate screen to leave.
  std::string HomeCursor();
  // The bytes that show or hide the cursor; Enter() keeps the choice. The terminal starts
  // with the cursor hidden.
  std::string SetCursorVisible(bool visible);
  // The bytes that ask the terminal's window for a size in cells, where it takes xterm's
  // window-size request; empty elsewhere.
  std::string ResizeWindow(TerminalSize size) const;

 private:
  void StartRedraw(const ScreenBuffer& screen, std::string& out);
  void UpdateRow(const ScreenBuffer& screen, int y, std::string& out);
  // Erases a run of equal blank cells from x when that is cheaper than writing them; returns
  // how many cells it erased, 0 for none.
  int EraseRun(const ScreenBuffer& screen, int x, int y, std::string& out);
  void DrawCell(const ScreenBuffer& screen, int x, int y, std::string& out);
  void PutGlyph(const Glyph& glyph, std::string& out);
  void MoveTo(const ScreenBuffer& screen, int x, int y, std::string& out);
  // The cells from the cursor up to x rewritten, when they are few and in the set attributes.
  std::optional<std::string> Rewrite(const ScreenBuffer& screen, int x, int y) const;
  void SetStyle(const CellStyle& style, std::string& out);
  void SetLineDrawing(bool on, std::string& out);
  void Reset(std::string& out);
  bool CanErase(const CellStyle& style) const;
  // Whether the terminal shows its cursor: asked to, or it cannot hide it.
  bool CursorShows() const { return cursorVisible_ || capabilities_.hideCursor.empty(); }
  CellStyle StyleOf(Cell cell) const { return StyleFor(cell.attr, capabilities_.depth); }

  TerminalCapabilities capabilities_;
  GlyphSet glyphs_;
  std::string leave_;
  bool cursorVisible_ = false;
  // What the terminal shows; empty until the first update and after Invalidate().
  std::optional<ScreenBuffer> shown_;
  // The attributes and character set the terminal has set, when known.
  std::optional<CellStyle> style_;
  std::optional<bool> lineDrawing_;
  // The cursor's cell, when known; writing in the last column leaves it unknown.
  bool cursorKnown_ = false;
  int cursorX_ = 0;
  int cursorY_ = 0;
};

}  // namespace ixen
