#include "vt/terminal_writer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "vt/parameter_string.h"

namespace ixen {
namespace {

// xterm's private modes: the user's Meta setting saved, then Meta as Esc before the key (so
// that Alt+letter arrives as Esc and the letter); and the setting given back.
constexpr std::string_view kMetaOn = "\033[?1036s\033[?1036h";
constexpr std::string_view kMetaOff = "\033[?1036r";
// Mouse tracking: clicks (all that some terminals know), button events (presses, releases and
// moves with a button down) and SGR reports; and off again.
constexpr std::string_view kMouseOn = "\033[?1000h\033[?1002h\033[?1006h";
constexpr std::string_view kMouseOff = "\033[?1006l\033[?1002l\033[?1000l";

// Cells further than this from the cursor are reached by a cursor move, not by rewriting.
constexpr int kMostRewritten = 8;
// What a later cell in the same row pays to reach its column after an erase, about.
constexpr std::size_t kMoveCost = 4;

bool IsBlank(Cell cell) {
  return cell.ch == ' ' || cell.ch == 0;
}

std::string Concatenate(std::initializer_list<std::string_view> parts) {
  std::string bytes;
  for (const std::string_view part : parts)
    bytes += part;
  return bytes;
}

}  // namespace

TerminalWriter::TerminalWriter(TerminalCapabilities capabilities)
    : capabilities_(std::move(capabilities)),
      glyphs_(capabilities_.utf8,
              capabilities_.enterLineDrawing.empty() ? "" : capabilities_.lineDrawingChars) {
  const std::string_view lineDrawingOff =
      capabilities_.utf8 ? std::string_view() : capabilities_.leaveLineDrawing;
  const bool xterm = capabilities_.xtermModes;
  const std::string_view mouseOff = xterm && capabilities_.mouse ? kMouseOff : "";
  leave_ = Concatenate({capabilities_.pasteOff, mouseOff, xterm ? kMetaOff : "", lineDrawingOff,
                        capabilities_.resetAttributes, capabilities_.showCursor,
                        capabilities_.leaveScreen});
}

std::string TerminalWriter::Enter() const {
  const std::string_view lineDrawing =
      capabilities_.utf8 ? std::string_view() : capabilities_.enableLineDrawing;
  const std::string_view cursor =
      cursorVisible_ ? capabilities_.showCursor : capabilities_.hideCursor;
  const bool xterm = capabilities_.xtermModes;
  const std::string_view mouseOn = xterm && capabilities_.mouse ? kMouseOn : "";
  return Concatenate({capabilities_.enterScreen, lineDrawing, cursor, xterm ? kMetaOn : "", mouseOn,
                      capabilities_.pasteOn});
}

std::string TerminalWriter::Update(const ScreenBuffer& screen) {
  std::string out;
  if (!shown_ || shown_->Width() != screen.Width() || shown_->Height() != screen.Height()) {
    StartRedraw(screen, out);
  }
  for (int y = 0; y < screen.Height(); ++y)
    UpdateRow(screen, y, out);
  if (CursorShows() && screen.Contains(screen.CursorX(), screen.CursorY())) {
    MoveTo(screen, screen.CursorX(), screen.CursorY(), out);
  }
  shown_ = screen;
  return out;
}

std::string TerminalWriter::Notice(const std::vector<NoticeLine>& notice) {
  Invalidate();
  // The text is ASCII, which the line-drawing set would turn into symbols.
  std::string out = capabilities_.utf8 ? std::string() : capabilities_.leaveLineDrawing;
  out += capabilities_.resetAttributes + capabilities_.clearScreen;
  for (const NoticeLine& line : notice) {
    out += FormatParameters(capabilities_.cursorAddress, line.row - 1, line.column - 1);
    out += line.text;
  }
  return out;
}

void TerminalWriter::Invalidate() {
  shown_.reset();
  style_.reset();
  lineDrawing_.reset();
  cursorKnown_ = false;
}

std::string TerminalWriter::HomeCursor() {
  cursorKnown_ = true;
  cursorX_ = 0;
  cursorY_ = 0;
  return FormatParameters(capabilities_.cursorAddress, 0, 0);
}

std::string TerminalWriter::SetCursorVisible(bool visible) {
  if (visible == cursorVisible_) return {};
  cursorVisible_ = visible;
  return visible ? capabilities_.showCursor : capabilities_.hideCursor;
}

std::string TerminalWriter::ResizeWindow(TerminalSize size) const {
  if (!capabilities_.xtermModes || !capabilities_.windowResize) return {};
  return "\033[8;" + std::to_string(size.height) + ";" + std::to_string(size.width) + "t";
}

bool TerminalWriter::CanErase(const CellStyle& style) const {
  // Erasing sets the background only: bold and reverse stay off in erased cells.
  return !style.bold && !style.reverse &&
         (capabilities_.backColourErase || capabilities_.depth == ColourDepth::None);
}

// The whole screen goes out: erased first in the attribute of most blank cells when the
// terminal erases in colour, so that only the other cells need writing.
void TerminalWriter::StartRedraw(const ScreenBuffer& screen, std::string& out) {
  cursorKnown_ = false;
  shown_.reset();
  std::array<int, 256> counts{};
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      const Cell cell = screen.At(x, y);
      if (IsBlank(cell) && CanErase(StyleOf(cell))) ++counts[cell.attr];
    }
  }
  std::size_t common = 0;
  for (std::size_t attr = 1; attr < counts.size(); ++attr) {
    if (counts[attr] > counts[common]) common = attr;
  }
  if (counts[common] == 0 || capabilities_.clearScreen.empty()) return;
  const Cell blank{.ch = ' ', .attr = static_cast<std::uint8_t>(common)};
  SetStyle(StyleOf(blank), out);
  out += capabilities_.clearScreen;
  cursorKnown_ = true;
  cursorX_ = 0;
  cursorY_ = 0;
  shown_.emplace(screen.Width(), screen.Height());
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x)
      shown_->Put(x, y, blank);
  }
}

void TerminalWriter::UpdateRow(const ScreenBuffer& screen, int y, std::string& out) {
  for (int x = 0; x < screen.Width();) {
    if (shown_ && shown_->At(x, y) == screen.At(x, y)) {
      ++x;
    } else if (const int erased = EraseRun(screen, x, y, out)) {
      x += erased;
    } else {
      DrawCell(screen, x, y, out);
      ++x;
    }
  }
}

int TerminalWriter::EraseRun(const ScreenBuffer& screen, int x, int y, std::string& out) {
  const Cell cell = screen.At(x, y);
  if (!IsBlank(cell) || !CanErase(StyleOf(cell))) return 0;
  int end = x;
  while (end < screen.Width() && screen.At(end, y) == cell)
    ++end;
  const int count = end - x;
  // Erasing leaves the cursor where it was, so a later cell of the row pays a move as well.
  const bool toEnd = end == screen.Width() && !capabilities_.eraseLine.empty();
  const std::string erase =
      toEnd ? capabilities_.eraseLine : FormatParameters(capabilities_.eraseChars, count);
  const std::size_t cost = erase.size() + (toEnd ? 0 : kMoveCost);
  if (erase.empty() || cost >= static_cast<std::size_t>(count)) return 0;
  MoveTo(screen, x, y, out);
  SetStyle(StyleOf(cell), out);
  out += erase;
  return count;
}

void TerminalWriter::DrawCell(const ScreenBuffer& screen, int x, int y, std::string& out) {
  const bool lastColumn = x == screen.Width() - 1;
  // The bottom-right cell would scroll the screen on a terminal that wraps at once.
  const bool wrapsAtOnce = capabilities_.autoMargins && !capabilities_.deferredWrap;
  const bool guarded = lastColumn && y == screen.Height() - 1 && wrapsAtOnce;
  if (guarded && (capabilities_.marginsOff.empty() || capabilities_.marginsOn.empty())) return;
  const Cell cell = screen.At(x, y);
  MoveTo(screen, x, y, out);
  SetStyle(StyleOf(cell), out);
  if (guarded) out += capabilities_.marginsOff;
  PutGlyph(glyphs_.For(cell.ch), out);
  if (guarded) out += capabilities_.marginsOn;
  // After the last column the cursor waits to wrap, or has wrapped: where it is varies.
  cursorKnown_ = !lastColumn;
  cursorX_ = x + 1;
}

void TerminalWriter::PutGlyph(const Glyph& glyph, std::string& out) {
  if (!capabilities_.utf8) SetLineDrawing(glyph.lineDrawing, out);
  out += glyph.bytes;
}

void TerminalWriter::MoveTo(const ScreenBuffer& screen, int x, int y, std::string& out) {
  if (cursorKnown_ && cursorX_ == x && cursorY_ == y) return;
  std::string best = FormatParameters(capabilities_.cursorAddress, y, x);
  const auto consider = [&best](std::string candidate) {
    if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
  };
  if (cursorKnown_ && cursorY_ == y) {
    consider(FormatParameters(capabilities_.columnAddress, x));
    if (x > cursorX_) consider(FormatParameters(capabilities_.cursorRight, x - cursorX_));
    if (const auto rewritten = Rewrite(screen, x, y)) consider(*rewritten);
  }
  if (cursorKnown_ && cursorX_ == x) consider(FormatParameters(capabilities_.rowAddress, y));
  out += best;
  cursorKnown_ = true;
  cursorX_ = x;
  cursorY_ = y;
}

std::optional<std::string> TerminalWriter::Rewrite(const ScreenBuffer& screen, int x, int y) const {
  if (x < cursorX_ || x - cursorX_ > kMostRewritten || !style_) return std::nullopt;
  std::string bytes;
  for (int i = cursorX_; i < x; ++i) {
    const Cell cell = screen.At(i, y);
    const Glyph& glyph = glyphs_.For(cell.ch);
    if (StyleOf(cell) != *style_) return std::nullopt;
    if (!capabilities_.utf8 && lineDrawing_ != glyph.lineDrawing) return std::nullopt;
    bytes += glyph.bytes;
  }
  return bytes;
}

void TerminalWriter::SetStyle(const CellStyle& style, std::string& out) {
  if (!style_ || (style_->bold && !style.bold) || (style_->reverse && !style.reverse)) {
    Reset(out);
  }
  if (style.bold && !style_->bold) out += capabilities_.bold;
  if (style.reverse && !style_->reverse) out += capabilities_.reverse;
  if (style.foreground != style_->foreground) {
    out += FormatParameters(capabilities_.setForeground, style.foreground);
  }
  if (style.background != style_->background) {
    out += FormatParameters(capabilities_.setBackground, style.background);
  }
  style_ = style;
}

// sgr0 turns every attribute off and leaves the terminal's default colours, which the next
// cell must not be drawn in: its colours count as changed.
void TerminalWriter::Reset(std::string& out) {
  out += capabilities_.resetAttributes;
  style_ = CellStyle{};
  const std::string& off = capabilities_.leaveLineDrawing;
  if (off.empty() || capabilities_.resetAttributes.find(off) != std::string::npos) {
    lineDrawing_ = false;
  } else {
    lineDrawing_.reset();
  }
}

void TerminalWriter::SetLineDrawing(bool on, std::string& out) {
  if (lineDrawing_ == on) return;
  out += on ? capabilities_.enterLineDrawing : capabilities_.leaveLineDrawing;
  lineDrawing_ = on;
}

}  // namespace ixen
