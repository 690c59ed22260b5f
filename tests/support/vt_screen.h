#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ixen {

// One cell as a terminal shows it: the character and its colours (-1 for the default).
struct VtCell {
  char32_t ch = U' ';
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const VtCell&, const VtCell&) = default;
};

// Just enough of a terminal of the xterm family to follow what a curses program sends:
// UTF-8 text with pending wrap, insert mode, cursor movement, erasing with the current
// background, insert and delete of characters and lines, scroll regions, repeat, colours.
class VtScreen {
 public:
  VtScreen(int width, int height);

  // Bytes may split a sequence or a character anywhere; the rest waits for the next call.
  void Feed(std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const VtCell& At(int x, int y) const { return cells_[Index(x, y)]; }
  bool CursorVisible() const { return cursorVisible_; }
  // Row y's characters as UTF-8.
  std::string Text(int y) const;

 private:
  enum class State { Ground, Escape, Charset, Csi, String, StringEscape };

  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  VtCell Blank() const;
  void Byte(unsigned char byte);
  void EscapeFinal(char c);
  void CsiFinal(char c);
  void Sgr();
  void Mode(bool on);
  void Print(char32_t ch);
  void Control(char c);
  void LineFeed();
  void ReverseLineFeed();
  void ScrollUp(int top, int bottom, int lines);
  void ScrollDown(int top, int bottom, int lines);
  void InsertBlanks(int count);
  void DeleteChars(int count);
  void EraseInDisplay(int mode);
  void EraseInLine(int mode);
  void EraseCells(int y, int x0, int x1);
  void MoveTo(int x, int y);
  int Param(std::size_t i, int fallback) const;

  int width_;
  int height_;
  std::vector<VtCell> cells_;
  int x_ = 0;
  int y_ = 0;
  bool pendingWrap_ = false;
  bool insert_ = false;
  bool autowrap_ = true;
  bool cursorVisible_ = true;
  bool graphics_ = false;
  int top_ = 0;
  int bottom_;
  int savedX_ = 0;
  int savedY_ = 0;
  VtCell pen_;
  char32_t last_ = U' ';

  State state_ = State::Ground;
  std::string sequence_;
  std::string utf8_;
  std::vector<int> params_;
};

}  // namespace ixen
