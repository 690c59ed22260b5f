/*
 * Keeps a text window, a cursor and a colour attribute, and turns characters into cells on the
 * machine's screen. Write and WriteLine pass each character to Put, which wraps and scrolls
 * through NextRow, and then flush once through Show. ReadLine edits on top of the same output: its
 * helpers change the line length and the screen together, while held_ outlives the call so that
 * removed or earlier text can be brought back. Pages reach the console through one global pointer,
 * which must be bound first.
 */
#include "console/console.h"

#include <stdexcept>

namespace ixen {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kBs = '\b';
constexpr char kBel = '\a';

// The beep a written BEL sounds.
constexpr unsigned kBellHertz = 800;
constexpr unsigned kBellMs = 100;

// Line-editing keys, by their character code (so that Ctrl+H and keypad Enter act too).
constexpr std::uint8_t kCharEnter = 0x0D;
constexpr std::uint8_t kCharBackspace = 0x08;
constexpr std::uint8_t kCharCtrlS = 0x13;
constexpr std::uint8_t kCharEsc = 0x1B;
constexpr std::uint8_t kCharCtrlA = 0x01;
constexpr std::uint8_t kCharCtrlD = 0x04;
constexpr std::uint8_t kCharCtrlF = 0x06;

// The attribute byte holds blink in bit 7, background in bits 4-6 and foreground in bits 0-3: 47h
// is background 4 with foreground 7.
constexpr std::uint8_t kBlinkBit = 0x80;
constexpr std::uint8_t kBackgroundBits = 0x70;
constexpr std::uint8_t kForegroundBits = 0x0F;

// Not owned: the bound console must outlive its binding, or be unbound with nullptr first.
Console* boundConsole = nullptr;

}  // namespace

Console::Console(Machine& machine)
    : machine_(machine),
      right_(machine.Screen().Width() - 1),
      bottom_(machine.Screen().Height() - 1) {}

bool Console::SetWindow(int left, int top, int right, int bottom) {
  const ScreenBuffer& screen = machine_.Screen();
  if (left < 1 || left > right || right > screen.Width()) return false;
  if (top < 1 || top > bottom || bottom > screen.Height()) return false;
  left_ = left - 1;
  top_ = top - 1;
  right_ = right - 1;
  bottom_ = bottom - 1;
  cursorX_ = left_;
  cursorY_ = top_;
  machine_.Screen().PlaceCursor(cursorX_, cursorY_);
  return true;
}

void Console::ClearWindow() {
  for (int y = top_; y <= bottom_; ++y) {
    BlankRow(y);
  }
  cursorX_ = left_;
  cursorY_ = top_;
  Show();
}

void Console::SetForeground(int colour) {
  attribute_ =
      static_cast<std::uint8_t>((attribute_ & kBackgroundBits) | (colour & kForegroundBits));
}

void Console::SetBackground(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & (kBlinkBit | kForegroundBits)) |
                                         ((colour & kLightGrey) << 4));
}

void Console::Write(std::string_view text) {
  for (const char c : text) {
    Put(c);
  }
  Show();
}

void Console::WriteLine(std::string_view text) {
  for (const char c : text) {
    Put(c);
  }
  Put(kCr);
  Put(kLf);
  Show();
}

std::string Console::ReadLine() {
  std::size_t length = 0;
  for (;;) {
    const KeyCode key = machine_.NextKey();
    const std::uint8_t ch = KeyChar(key);
    if (ch == kCharEnter) break;
    if (ch >= 32) {
      Keep(length, static_cast<char>(ch));
    } else if (ch == kCharBackspace || ch == kCharCtrlS) {
      // On an empty line `length - 1` wraps to the largest value; Remove returns before using it.
      Remove(length, length - 1);
    } else if (ch == kCharEsc || ch == kCharCtrlA) {
      Remove(length, 0);
    } else if (ch == kCharCtrlD) {
      Restore(length, length + 1);
    } else if (ch == kCharCtrlF) {
      Restore(length, held_.size());
    }
  }
  // Cuts off the removed tail, so the next line can restore only what was accepted here: "hello"
  // with two backspaces leaves "hel".
  held_.resize(length);
  Write("\r\n");
  return held_ + "\r\n";
}

void Console::ToneOn(unsigned hertz) {
  machine_.ToneOn(hertz);
}
void Console::ToneOff() {
  machine_.ToneOff();
}
void Console::Wait(unsigned milliseconds) {
  machine_.Wait(milliseconds);
}

void Console::Show() {
  machine_.Screen().PlaceCursor(cursorX_, cursorY_);
  machine_.Flush();
}

void Console::Put(char c) {
  switch (c) {
    case kCr:
      cursorX_ = left_;
      return;
    case kLf:
      NextRow();
      return;
    case kBs:
      // Stops at the window's left column and blanks nothing, unlike EraseBack, which also steps
      // up a row.
      if (cursorX_ > left_) --cursorX_;
      return;
    case kBel:
      Beep();
      return;
    default:
      machine_.Screen().Put(cursorX_, cursorY_, {static_cast<std::uint8_t>(c), attribute_});
      // Wraps as soon as the right column is filled, so the cursor is inside the window before the
      // next character.
      if (++cursorX_ > right_) {
        cursorX_ = left_;
        NextRow();
      }
  }
}

void Console::NextRow() {
  if (cursorY_ < bottom_) {
    ++cursorY_;
    return;
  }
  ScreenBuffer& screen = machine_.Screen();
  // Runs from the top down so that each row is read before it is overwritten. Cells move with
  // their own attributes; only the new last row takes the current one.
  for (int y = top_; y < bottom_; ++y) {
    for (int x = left_; x <= right_; ++x) {
      screen.Put(x, y, screen.At(x, y + 1));
    }
  }
  BlankRow(bottom_);
}

void Console::BlankRow(int y) {
  for (int x = left_; x <= right_; ++x) {
    machine_.Screen().Put(x, y, {' ', attribute_});
  }
}

void Console::Beep() {
  machine_.ToneOn(kBellHertz);
  machine_.Wait(kBellMs);
  machine_.ToneOff();
}

void Console::Keep(std::size_t& length, char c) {
  if (length == kMaxLineLength) return;
  if (length < held_.size()) {
    // Overwrites in place and leaves the tail for Restore: "abcdef", Esc, "XY", Ctrl+F gives
    // "XYcdef".
    held_[length] = c;
  } else {
    held_.push_back(c);
  }
  ++length;
  Write(std::string_view(&c, 1));
}

// Each removed character is blanked where it is on screen, on the row above when the entry
// wrapped, so that the screen shows exactly what the line keeps.
void Console::Remove(std::size_t& length, std::size_t newLength) {
  if (length == 0) return;
  for (; length > newLength; --length) {
    EraseBack();
  }
  Show();
}

void Console::EraseBack() {
  if (cursorX_ > left_) {
    --cursorX_;
  } else if (cursorY_ > top_) {
    cursorX_ = right_;
    --cursorY_;
  } else {
    // In the window's top-left corner there is no cell to go back to; Remove still shortens the
    // line.
    return;
  }
  machine_.Screen().Put(cursorX_, cursorY_, {' ', attribute_});
}

void Console::Restore(std::size_t& length, std::size_t newLength) {
  // Without this limit, Ctrl+D at the end of the held text would read one character past it.
  if (newLength > held_.size()) newLength = held_.size();
  if (length >= newLength) return;
  const std::string_view back(held_.data() + length, newLength - length);
  length = newLength;
  Write(back);
}

void BindConsole(Console* console) {
  boundConsole = console;
}

Console& TheConsole() {
  if (boundConsole == nullptr) throw std::logic_error("no console is bound");
  return *boundConsole;
}

}  // namespace ixen
