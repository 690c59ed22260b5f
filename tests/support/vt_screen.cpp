#include "tests/support/vt_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/terminal/utf8.h"

namespace ixen {
namespace {

// The line-drawing set that ESC ( 0 selects, for the characters it changes.
char32_t DecGraphic(char32_t ch) {
  constexpr std::array<std::pair<char, char32_t>, 13> kGraphics = {{
      {'`', U'◆'},
      {'a', U'▒'},
      {'j', U'┘'},
      {'k', U'┐'},
      {'l', U'┌'},
      {'m', U'└'},
      {'n', U'┼'},
      {'q', U'─'},
      {'t', U'├'},
      {'u', U'┤'},
      {'v', U'┴'},
      {'w', U'┬'},
      {'x', U'│'},
  }};
  for (const auto& [from, to] : kGraphics) {
    if (ch == static_cast<char32_t>(from)) return to;
  }
  return ch;
}

}  // namespace

VtScreen::VtScreen(int width, int height)
    : width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(width * height)),
      bottom_(height - 1) {}

std::string VtScreen::Text(int y) const {
  std::string text;
  for (int x = 0; x < width_; ++x)
    AppendUtf8(text, At(x, y).ch);
  return text;
}

void VtScreen::Feed(std::string_view bytes) {
  for (const char byte : bytes)
    Byte(static_cast<unsigned char>(byte));
}

void VtScreen::Byte(unsigned char byte) {
  const char c = static_cast<char>(byte);
  switch (state_) {
    case State::Ground:
      break;
    case State::Escape:
      EscapeFinal(c);
      return;
    case State::Charset:
      if (sequence_ == "(") graphics_ = c == '0';
      state_ = State::Ground;
      return;
    case State::Csi:
      if (byte >= 0x40 && byte <= 0x7E) {
        state_ = State::Ground;
        CsiFinal(c);
      } else {
        sequence_ += c;
      }
      return;
    case State::String:
      if (c == '\a') state_ = State::Ground;
      if (c == '\033') state_ = State::StringEscape;
      return;
    case State::StringEscape:
      state_ = c == '\\' ? State::Ground : State::String;
      return;
  }
  if (byte == 0x1B) {
    utf8_.clear();
    state_ = State::Escape;
  } else if (byte < 0x20 || byte == 0x7F) {
    Control(c);
  } else if (byte < 0x80 && utf8_.empty()) {
    Print(graphics_ ? DecGraphic(byte) : byte);
  } else {
    utf8_ += c;
    const Utf8Read read = ReadUtf8(utf8_);
    if (read.status == Utf8Read::Status::Incomplete) return;
    Print(read.status == Utf8Read::Status::Complete ? read.code : U'\uFFFD');
    utf8_.clear();
  }
}

void VtScreen::EscapeFinal(char c) {
  state_ = State::Ground;
  sequence_.assign(1, c);
  switch (c) {
    case '[':
      sequence_.clear();
      state_ = State::Csi;
      break;
    case ']':
    case 'P':
    case '_':
    case '^':
      state_ = State::String;
      break;
    case '(':
    case ')':
    case '*':
    case '+':
    case '#':
      state_ = State::Charset;
      break;
    case '7':
      savedX_ = x_;
      savedY_ = y_;
      break;
    case '8':
      MoveTo(savedX_, savedY_);
      break;
    case 'D':
      LineFeed();
      break;
    case 'E':
      x_ = 0;
      LineFeed();
      break;
    case 'M':
      ReverseLineFeed();
      break;
    case 'c':
      *this = VtScreen(width_, height_);
      break;
    default:
      break;
  }
}

void VtScreen::CsiFinal(char c) {
  const bool privateMode = !sequence_.empty() && (sequence_[0] < '0' || sequence_[0] > ';');
  params_.clear();
  params_.push_back(0);
  for (const char p : sequence_) {
    if (p >= '0' && p <= '9') {
      params_.back() = params_.back() * 10 + (p - '0');
    } else if (p == ';' || p == ':') {
      params_.push_back(0);
    }
  }
  if (privateMode || sequence_.find_first_of(" !\"#$%&'*+,-./") != std::string::npos) {
    if (sequence_[0] == '?' && (c == 'h' || c == 'l')) Mode(c == 'h');
    return;
  }
  const int n = Param(0, 1);
  switch (c) {
    case 'A':
      MoveTo(x_, y_ - n);
      break;
    case 'B':
      MoveTo(x_, y_ + n);
      break;
    case 'C':
      MoveTo(x_ + n, y_);
      break;
    case 'D':
      MoveTo(x_ - n, y_);
      break;
    case 'E':
      MoveTo(0, y_ + n);
      break;
    case 'F':
      MoveTo(0, y_ - n);
      break;
    case 'G':
    case '`':
      MoveTo(n - 1, y_);
      break;
    case 'd':
      MoveTo(x_, n - 1);
      break;
    case 'H':
    case 'f':
      MoveTo(Param(1, 1) - 1, n - 1);
      break;
    case 'J':
      EraseInDisplay(Param(0, 0));
      break;
    case 'K':
      EraseInLine(Param(0, 0));
      break;
    case 'X':
      EraseCells(y_, x_, x_ + n - 1);
      break;
    case '@':
      InsertBlanks(n);
      break;
    case 'P':
      DeleteChars(n);
      break;
    case 'L':
      if (y_ >= top_ && y_ <= bottom_) ScrollDown(y_, bottom_, n);
      break;
    case 'M':
      if (y_ >= top_ && y_ <= bottom_) ScrollUp(y_, bottom_, n);
      break;
    case 'S':
      ScrollUp(top_, bottom_, n);
      break;
    case 'T':
      ScrollDown(top_, bottom_, n);
      break;
    case 'b':
      for (int i = 0; i < n; ++i)
        Print(last_);
      break;
    case 'r':
      top_ = Param(0, 1) - 1;
      bottom_ = std::min(Param(1, height_), height_) - 1;
      MoveTo(0, 0);
      break;
    case 's':
      savedX_ = x_;
      savedY_ = y_;
      break;
    case 'u':
      MoveTo(savedX_, savedY_);
      break;
    case 'm':
      Sgr();
      break;
    case 'h':
    case 'l':
      Mode(c == 'h');
      break;
    default:
      break;
  }
}

int VtScreen::Param(std::size_t i, int fallback) const {
  return i < params_.size() && params_[i] != 0 ? params_[i] : fallback;
}

void VtScreen::Sgr() {
  for (std::size_t i = 0; i < params_.size(); ++i) {
    const int p = params_[i];
    if (p == 0) {
      pen_ = VtCell{};
    } else if (p == 1) {
      pen_.bold = true;
    } else if (p == 22) {
      pen_.bold = false;
    } else if (p == 7) {
      pen_.reverse = true;
    } else if (p == 27) {
      pen_.reverse = false;
    } else if (p >= 30 && p <= 37) {
      pen_.foreground = p - 30;
    } else if (p >= 90 && p <= 97) {
      pen_.foreground = p - 90 + 8;
    } else if (p == 39) {
      pen_.foreground = -1;
    } else if (p >= 40 && p <= 47) {
      pen_.background = p - 40;
    } else if (p >= 100 && p <= 107) {
      pen_.background = p - 100 + 8;
    } else if (p == 49) {
      pen_.background = -1;
    } else if ((p == 38 || p == 48) && i + 1 < params_.size()) {
      const bool indexed = params_[i + 1] == 5;
      if (indexed && i + 2 < params_.size()) {
        (p == 38 ? pen_.foreground : pen_.background) = params_[i + 2];
      }
      i += indexed ? 2 : 4;
    }
  }
}

void VtScreen::Mode(bool on) {
  const bool privateMode = !sequence_.empty() && sequence_[0] == '?';
  for (const int mode : params_) {
    if (!privateMode && mode == 4) insert_ = on;
    if (privateMode && mode == 7) autowrap_ = on;
    if (privateMode && mode == 25) cursorVisible_ = on;
    if (privateMode && on && (mode == 47 || mode == 1047 || mode == 1049)) {
      std::fill(cells_.begin(), cells_.end(), VtCell{});
    }
  }
}

void VtScreen::Print(char32_t ch) {
  if (pendingWrap_ && autowrap_) {
    x_ = 0;
    LineFeed();
  }
  pendingWrap_ = false;
  if (insert_) InsertBlanks(1);
  VtCell cell = pen_;
  cell.ch = ch;
  cells_[Index(x_, y_)] = cell;
  last_ = ch;
  if (x_ == width_ - 1) {
    pendingWrap_ = true;
  } else {
    ++x_;
  }
}

void VtScreen::Control(char c) {
  switch (c) {
    case '\r':
      MoveTo(0, y_);
      break;
    case '\n':
    case '\v':
    case '\f':
      LineFeed();
      break;
    case '\b':
      MoveTo(x_ - 1, y_);
      break;
    case '\t':
      MoveTo((x_ / 8 + 1) * 8, y_);
      break;
    default:
      break;
  }
}

void VtScreen::LineFeed() {
  pendingWrap_ = false;
  if (y_ == bottom_) {
    ScrollUp(top_, bottom_, 1);
  } else if (y_ < height_ - 1) {
    ++y_;
  }
}

void VtScreen::ReverseLineFeed() {
  pendingWrap_ = false;
  if (y_ == top_) {
    ScrollDown(top_, bottom_, 1);
  } else if (y_ > 0) {
    --y_;
  }
}

void VtScreen::ScrollUp(int top, int bottom, int lines) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < width_; ++x)
      cells_[Index(x, y)] = y + lines <= bottom ? At(x, y + lines) : Blank();
  }
}

void VtScreen::ScrollDown(int top, int bottom, int lines) {
  for (int y = bottom; y >= top; --y) {
    for (int x = 0; x < width_; ++x)
      cells_[Index(x, y)] = y - lines >= top ? At(x, y - lines) : Blank();
  }
}

void VtScreen::InsertBlanks(int count) {
  pendingWrap_ = false;
  for (int x = width_ - 1; x >= x_; --x)
    cells_[Index(x, y_)] = x - count >= x_ ? At(x - count, y_) : Blank();
}

void VtScreen::DeleteChars(int count) {
  pendingWrap_ = false;
  for (int x = x_; x < width_; ++x)
    cells_[Index(x, y_)] = x + count < width_ ? At(x + count, y_) : Blank();
}

void VtScreen::EraseInDisplay(int mode) {
  const int first = mode == 0 ? y_ + 1 : 0;
  const int last = mode == 1 ? y_ - 1 : height_ - 1;
  if (mode != 2 && mode != 3) EraseInLine(mode);
  for (int y = first; y <= last; ++y)
    EraseCells(y, 0, width_ - 1);
}

void VtScreen::EraseInLine(int mode) {
  EraseCells(y_, mode == 0 ? x_ : 0, mode == 1 ? x_ : width_ - 1);
}

void VtScreen::EraseCells(int y, int x0, int x1) {
  pendingWrap_ = false;
  for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x)
    cells_[Index(x, y)] = Blank();
}

// Erased cells take the current colours, as on a terminal with background colour erase.
VtCell VtScreen::Blank() const {
  VtCell blank = pen_;
  blank.ch = U' ';
  return blank;
}

void VtScreen::MoveTo(int x, int y) {
  pendingWrap_ = false;
  x_ = std::clamp(x, 0, width_ - 1);
  y_ = std::clamp(y, 0, height_ - 1);
}

}  // namespace ixen
