#include "platform/terminal/terminfo_capabilities.h"

#include <cstdint>
#include <string>

#include <term.h>

namespace ixen {
namespace {

// A string capability, empty when the description lacks it or does not call it a string.
std::string Text(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1) return {};
  return text;
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

}  // namespace

TerminalCapabilities TerminfoCapabilities(ColourDepth depth, bool utf8) {
  return {
      .cursorAddress = Text("cup"),
      .columnAddress = Text("hpa"),
      .rowAddress = Text("vpa"),
      .cursorRight = Text("cuf"),
      .clearScreen = Text("clear"),
      .eraseChars = Text("ech"),
      .eraseLine = Text("el"),
      .setForeground = Text("setaf"),
      .setBackground = Text("setab"),
      .resetAttributes = Text("sgr0"),
      .bold = Text("bold"),
      .reverse = Text("rev"),
      .enterScreen = Text("smcup"),
      .leaveScreen = Text("rmcup"),
      .hideCursor = Text("civis"),
      .showCursor = Text("cnorm"),
      .enableLineDrawing = Text("enacs"),
      .enterLineDrawing = Text("smacs"),
      .leaveLineDrawing = Text("rmacs"),
      .lineDrawingChars = Text("acsc"),
      .marginsOff = Text("rmam"),
      .marginsOn = Text("smam"),
      .autoMargins = Flag("am"),
      .deferredWrap = Flag("xenl"),
      .backColourErase = Flag("bce"),
      .depth = depth,
      .utf8 = utf8,
  };
}

}  // namespace ixen
