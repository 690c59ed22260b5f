#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "platform/machine.h"

namespace ixen {

// The text console: writes into one current text window on the machine's screen, reads
// echoed keyboard lines and drives the speaker. Coordinates are 1-based and inclusive.
class Console {
 public:
  static constexpr std::size_t kMaxLineLength = 126;

  // The window starts as the whole screen; no cell can be read back from a terminal, so the
  // start-up attribute is light grey on black (07h).
  explicit Console(Machine& machine);

  // Accepted only when 1 <= left <= right <= width and 1 <= top <= bottom <= height;
  // the cursor goes to the window's top-left corner. Returns whether it was accepted.
  bool SetWindow(int left, int top, int right, int bottom);
  // Fills the window with spaces in the current attribute; cursor to the top-left corner.
  void ClearWindow();
  // Keeps the background, takes this foreground (0-15) and clears the blink bit.
  void SetForeground(int colour);
  // Keeps the foreground and the blink bit, takes this background (0-7).
  void SetBackground(int colour);

  // Writes at the cursor in the current attribute, with immediate wrap at the window's right
  // column and scroll below its last row; CR, LF, BS and BEL act as controls.
  void Write(std::string_view text);
  // Writes text (possibly none), then CR and LF.
  void WriteLine(std::string_view text = {});
  // Reads an edited, echoed line until Enter; the result ends with CR LF.
  std::string ReadLine();

  void ToneOn(unsigned hertz);
  void ToneOff();
  void Wait(unsigned milliseconds);

  std::uint8_t Attribute() const { return attribute_; }
  // Cursor within the window, 1-based.
  int CursorColumn() const { return cursorX_ - left_ + 1; }
  int CursorRow() const { return cursorY_ - top_ + 1; }
  // The window in screen coordinates, 1-based and inclusive. Only the tests and the bench read
  // it; it stays here because the window is the console's own.
  int WindowLeft() const { return left_ + 1; }
  int WindowTop() const { return top_ + 1; }
  int WindowRight() const { return right_ + 1; }
  int WindowBottom() const { return bottom_ + 1; }

 private:
  // Flushes the screen with the machine's cursor where this one is, so that a terminal that
  // shows its cursor shows it where the next character goes.
  void Show();
  // One character or control at the cursor, without flushing.
  void Put(char c);
  // The cursor one row down, scrolling the window up when it is on the last row.
  void NextRow();
  void BlankRow(int y);
  void Beep();
  // Line-editing steps of ReadLine on the current line length.
  void Keep(std::size_t& length, char c);
  void Remove(std::size_t& length, std::size_t newLength);
  void Restore(std::size_t& length, std::size_t newLength);
  // The cursor back over the character before it, which is blanked.
  void EraseBack();

  Machine& machine_;
  // Window and cursor, 0-based screen coordinates.
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
  std::uint8_t attribute_ = kPlainAttribute;
  // The line being read and whatever of the previous line or removed input is still held
  // after its end, for Ctrl+D and Ctrl+F.
  std::string held_;
};

// Pages and calculators are procedures without parameters: they write to the console that
// the program (or a test) has bound here, as a DOS program writes to its standard output.
void BindConsole(Console* console);
Console& TheConsole();

}  // namespace ixen
