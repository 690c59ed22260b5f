#include "terminal/terminfo_capabilities.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <term.h>

namespace ixen {
namespace {

// The terminfo capabilities of the keys Ixen uses; the description's strings win over the
// built-in ones. The keypad's corner keys (ka1 ...) are left out: descriptions disagree on
// which digit each one is, and the built-in table has their bytes.
constexpr auto kTerminfoKeys = std::to_array<std::pair<const char*, KeyCode>>({
    {"kf1", kKeyF1},
    {"kf2", kKeyF2},
    {"kf3", kKeyF3},
    {"kf4", kKeyF4},
    {"kf5", kKeyF5},
    {"kf6", kKeyF6},
    {"kf7", kKeyF7},
    {"kf8", kKeyF8},
    {"kf9", kKeyF9},
    {"kf10", kKeyF10},
    {"kcuu1", kKeyUp},
    {"kcud1", kKeyDown},
    {"kcub1", kKeyLeft},
    {"kcuf1", kKeyRight},
    {"khome", kKeyHome},
    {"kend", kKeyEnd},
    {"kent", kKeyEnter},
});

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
  if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) i += 2;
  while (i < text.size() && (text[i] == '*' || text[i] == '/'))
    ++i;
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

// A terminal speaks xterm's private modes when its description says it reports the mouse as
// xterm does (kmous, "\E[M" or "\E[<") or gives xterm's mouse-mode string (XM): such a
// terminal parses "ESC [ ? n h" and passes over the modes it lacks. Descriptions of
// terminals that only know the VT100's or VT52's controls (vt52, vt100, vt220, ansi) have
// neither, and get none of those modes.
bool SpeaksXtermModes() {
  return !TerminfoString("kmous").empty() || !TerminfoString("XM").empty();
}

// The description's bracketed-paste strings, else xterm's where the terminal speaks its modes.
std::string PasteMode(const char* name, std::string_view xterms, bool xtermModes) {
  std::string bytes = TerminfoString(name);
  if (bytes.empty() && xtermModes) bytes = xterms;
  return bytes;
}

// A direct-colour description (more than 256 colours, or RGB in any of its three forms) reads
// setaf's number above 7 as a red, green and blue value: 9, light blue, would be nearly black.
bool DirectColour() {
  return tigetnum("colors") > 256 || Flag("RGB") || tigetnum("RGB") > 0 ||
         !TerminfoString("RGB").empty();
}

// The 16 colours as a 256-colour terminal takes them, SGR 30-37 and 90-97, 40-47 and 100-107,
// where its description's own strings would send them as direct colours.
std::string ColourString(const char* name, char normal, std::string_view bright,
                         bool directColour) {
  if (!directColour) return TerminfoString(name);
  return std::string("\033[%?%p1%{8}%<%t") + normal + "%p1%d%e" + std::string(bright) +
         "%p1%{8}%-%d%;m";
}

}  // namespace

std::string WithoutPadding(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    if (const std::size_t padding = PaddingLength(text)) {
      text.remove_prefix(padding);
    } else {
      bytes += text.front();
      text.remove_prefix(1);
    }
  }
  return bytes;
}

std::string TerminfoString(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1) return {};
  return WithoutPadding(text);
}

TerminalCapabilities TerminfoCapabilities(ColourDepth depth, bool utf8) {
  const bool xtermModes = SpeaksXtermModes();
  const bool directColour = DirectColour();
  return {
      .cursorAddress = TerminfoString("cup"),
      .columnAddress = TerminfoString("hpa"),
      .rowAddress = TerminfoString("vpa"),
      .cursorRight = TerminfoString("cuf"),
      .clearScreen = TerminfoString("clear"),
      .eraseChars = TerminfoString("ech"),
      .eraseLine = TerminfoString("el"),
      .setForeground = ColourString("setaf", '3', "9", directColour),
      .setBackground = ColourString("setab", '4', "10", directColour),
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
      .pasteOn = PasteMode("BE", "\033[?2004h", xtermModes),
      .pasteOff = PasteMode("BD", "\033[?2004l", xtermModes),
      .autoMargins = Flag("am"),
      .deferredWrap = Flag("xenl"),
      .backColourErase = Flag("bce"),
      .xtermModes = xtermModes,
      .depth = depth,
      .utf8 = utf8,
  };
}

KeyStrings TerminfoKeyStrings() {
  KeyStrings keys;
  for (const auto& [capability, key] : kTerminfoKeys) {
    std::string bytes = TerminfoString(capability);
    if (!bytes.empty()) keys.emplace_back(std::move(bytes), key);
  }
  return keys;
}

}  // namespace ixen
