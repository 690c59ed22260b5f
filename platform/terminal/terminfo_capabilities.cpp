/*
 * Turns the loaded terminal description into the plain values the writer works from. Each string
 * is looked up by its terminfo name, then copied without the delays embedded in it; parameter
 * codes such as %p1 stay in for later expansion. The lookups go to the library's current terminal,
 * so setupterm must have succeeded first. The result holds copies and outlives del_curterm.
 */
#include "platform/terminal/terminfo_capabilities.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <term.h>

namespace ixen {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the padding at the front of the text ("$<", a number of milliseconds with
// perhaps one decimal, '*' and '/' as flags, ">"), or 0 when there is none.
std::size_t PaddingLength(std::string_view text) {
  if (!text.starts_with("$<")) return 0;
  std::size_t i = 2;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i]))
    ++i;
  if (i == digits) return 0;
  // One decimal at most: "$<1.5>" gives 6, but in "$<1.25>" the scan stops at the '5', finds no
  // '>' and gives 0.
  if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) i += 2;
  while (i < text.size() && (text[i] == '*' || text[i] == '/'))
    ++i;
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

bool Flag(const char* name) {
  // tigetflag gives -1 for a name that is no boolean capability and 0 for an absent one; both
  // count as false.
  return tigetflag(name) > 0;
}

}  // namespace

std::string WithoutPadding(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    if (const std::size_t padding = PaddingLength(text)) {
      text.remove_prefix(padding);
    } else {
      // Moving on by a single character tries padding at every position: "$$<5>>" keeps the first
      // '$', drops "$<5>" and keeps '>'.
      bytes += text.front();
      text.remove_prefix(1);
    }
  }
  return bytes;
}

std::string TerminfoString(const char* name) {
  const char* text = tigetstr(name);
  // tigetstr gives null for an absent string and -1 for a name that is no string capability; both
  // become empty.
  if (text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1) return {};
  return WithoutPadding(text);
}

TerminalCapabilities TerminfoCapabilities(ColourDepth depth, bool utf8) {
  return {
      .cursorAddress = TerminfoString("cup"),
      .columnAddress = TerminfoString("hpa"),
      .rowAddress = TerminfoString("vpa"),
      .cursorRight = TerminfoString("cuf"),
      .clearScreen = TerminfoString("clear"),
      .eraseChars = TerminfoString("ech"),
      .eraseLine = TerminfoString("el"),
      .setForeground = TerminfoString("setaf"),
      .setBackground = TerminfoString("setab"),
      .resetAttributes = TerminfoString("sgr0"),
      .bold = TerminfoString("bold"),
      .reverse = TerminfoString("rev"),
      .enterScreen = TerminfoString("smcup"),
      .leaveScreen = TerminfoString("rmcup"),
      .hideCursor = TerminfoString("civis"),
      .showCursor = TerminfoString("cnorm"),
      .enableLineDrawing = TerminfoString("enacs"),
      .enterLineDrawing = TerminfoString("smacs"),
      .leaveLineDrawing = TerminfoString("rmacs"),
      .lineDrawingChars = TerminfoString("acsc"),
      .marginsOff = TerminfoString("rmam"),
      .marginsOn = TerminfoString("smam"),
      .autoMargins = Flag("am"),
      .deferredWrap = Flag("xenl"),
      .backColourErase = Flag("bce"),
      .depth = depth,
      .utf8 = utf8,
  };
}

}  // namespace ixen
