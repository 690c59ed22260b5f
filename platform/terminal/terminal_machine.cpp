/*
 * Drives a terminal through terminfo and raw standard input. Open checks both streams, saves the
 * shell's modes and loads the terminal description, which the constructor then queries before
 * switching input to raw. Flush only sets a flag; Show turns the screen into bytes and sends them,
 * and runs before input, tones, pauses and teardown. ReadInput loops between the parser and
 * ReadMore until an event is complete, and the destructor puts the saved modes back.
 */
#include "platform/terminal/terminal_machine.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/terminal/linux_console.h"
#include "platform/terminal/terminfo_capabilities.h"

#include <term.h>

namespace ixen {
namespace {

// How long the rest of an escape sequence may take before a lone ESC counts as the Esc key.
constexpr int kEscapeWaitMs = 40;

// A write may take only part of the bytes: if 6 of 10 go out, the loop goes on with the last 4. An
// interrupted write is retried; after other errors the rest is dropped without a report.
void Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Whether the user's locale writes characters as UTF-8; otherwise the terminal gets ASCII.
bool Utf8Locale() {
  // nl_langinfo reports on the current locale, so setlocale must first adopt the one from the
  // environment.
  return std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool NoColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  // An empty NO_COLOR counts as unset.
  return value != nullptr && *value != '\0';
}

bool OnLinuxConsole() {
  const char* term = std::getenv("TERM");
  // The prefix test also accepts variants such as "linux-16color".
  return term != nullptr && std::string_view(term).starts_with("linux");
}

// The key strings the terminal's description gives.
InputParser::KeyStrings TerminalKeys() {
  constexpr std::array<std::pair<const char*, KeyCode>, 16> kCapabilities = {{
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
  }};
  InputParser::KeyStrings keys;
  for (const auto& [capability, key] : kCapabilities) {
    const char* bytes = tigetstr(capability);
    // tigetstr returns null for a capability the terminal lacks and (char*)-1 for a name that is
    // not a string capability; neither may be read as a string.
    if (bytes != nullptr && reinterpret_cast<std::intptr_t>(bytes) != -1) {
      keys.emplace_back(bytes, key);
    }
  }
  return keys;
}

// No echo, no line editing, no signal, flow-control or CR translation: every key arrives.
void UseRawInput() {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // A read blocks until one byte is there, with no timer of its own; the Esc timeout comes from
  // poll instead.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// Whether input arrives within the time (-1: however long it takes); an error counts as
// input, so that the read reports it.
bool InputWithin(int milliseconds) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  for (;;) {
    const int ready = poll(&input, 1, milliseconds);
    // 0 means that the time ran out. After EINTR the poll starts again with the full time, so
    // signals can stretch the wait.
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;
  }
}

}  // namespace

std::unique_ptr<TerminalMachine> TerminalMachine::Open() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  auto shellModes = std::make_unique<termios>();
  if (tcgetattr(STDIN_FILENO, shellModes.get()) != 0) {
    throw std::runtime_error(std::string("cannot read the terminal modes: ") +
                             std::strerror(errno));
  }
  const bool utf8 = Utf8Locale();
  int error = 0;
  // With a non-null error pointer setupterm returns on failure instead of printing a message and
  // ending the process.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) {  // 0: loaded
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("unknown terminal type ") +
                             (term ? term : "(TERM unset)"));
  }
  return std::unique_ptr<TerminalMachine>(
      new TerminalMachine(std::move(shellModes), utf8, tigetnum("cols"), tigetnum("lines")));
}

// The tigetnum and tigetstr lookups here need the description that setupterm loaded in Open.
TerminalMachine::TerminalMachine(std::unique_ptr<termios> shellModes, bool utf8, int width,
                                 int height)
    : Machine(width, height),
      shellModes_(std::move(shellModes)),
      parser_(TerminalKeys(), utf8 ? InputParser::Text::Utf8 : InputParser::Text::Ascii),
      depth_(DepthFor(tigetnum("colors"), NoColourWanted())),
      mode_(ModeFor(tigetnum("colors"), NoColourWanted())),
      linuxConsole_(OnLinuxConsole()),
      writer_(TerminfoCapabilities(depth_, utf8)) {
  UseRawInput();
  Send(writer_.Enter());
}

TerminalMachine::~TerminalMachine() {
  // Pending changes go out while the terminal is still ours, before the leave bytes.
  Show();
  Send(writer_.Leave());
  del_curterm(cur_term);
  tcsetattr(STDIN_FILENO, TCSANOW, shellModes_.get());
}

void TerminalMachine::Flush() {
  changed_ = true;
}

// However many Flush calls came before, one update goes out; without a new one, the next call
// sends nothing.
void TerminalMachine::Show() {
  if (!changed_) return;
  changed_ = false;
  Send(writer_.Update(Screen()));
}

void TerminalMachine::SetCursorVisible(bool visible) {
  Send(writer_.SetCursorVisible(visible));
}

void TerminalMachine::ToneOn(unsigned hertz) {
  Show();
  if (linuxConsole_) {
    Send(LinuxConsoleToneOn(hertz));
  } else {
    // The bell has no pitch and ends by itself, so hertz is unused here and ToneOff sends nothing.
    Send("\a");
  }
}

void TerminalMachine::ToneOff() {
  if (linuxConsole_) Send(LinuxConsoleToneOff());
}

void TerminalMachine::Wait(unsigned milliseconds) {
  Show();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

InputEvent TerminalMachine::ReadInput() {
  Show();
  for (;;) {
    if (const auto event = parser_.Next()) return *event;
    // After a lone ESC, 40 ms of silence leads to Timeout; if more bytes come in time, ReadMore
    // feeds them to the same sequence.
    if (parser_.Waiting() && !InputWithin(kEscapeWaitMs)) {
      parser_.Timeout();
    } else {
      ReadMore();
    }
  }
}

void TerminalMachine::ReadMore() {
  std::array<char, 4096> bytes{};
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      parser_.Feed(std::string_view(bytes.data(), static_cast<std::size_t>(count)));
      return;
    }
    if (count == 0) throw InputClosed("the terminal's input has ended");
    if (errno == EAGAIN) {
      // Input may be non-blocking; polling without a limit avoids a busy loop.
      InputWithin(-1);
    } else if (errno != EINTR) {
      throw InputClosed(std::string("cannot read the terminal: ") + std::strerror(errno));
    }
  }
}

}  // namespace ixen
