#include "terminal/terminal_machine.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/write_all.h"
#include "terminal/linux_console.h"
#include "terminal/locale_charset.h"
#include "terminal/terminal_modes.h"
#include "terminal/terminfo_capabilities.h"
#include "vt/terminal_size.h"

#include <term.h>

namespace ixen {
namespace {

bool Send(std::string_view bytes) {
  return WriteAll(STDOUT_FILENO, bytes);
}

// Whether the user's locale writes characters as UTF-8; otherwise the terminal gets ASCII.
bool Utf8Locale() {
  return std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// How the keyboard's text arrives in the user's locale: UTF-8, or its own 8-bit charset; in a
// locale without characters above 7Fh (C, POSIX), UTF-8 where the bytes are UTF-8.
InputParser::Text TypedText() {
  if (Utf8Locale()) return InputParser::Text::Utf8();
  const EightBitCharset charset = LocaleEightBitCharset();
  if (charset == EightBitCharset{}) return InputParser::Text::Utf8ElseEightBit();
  return InputParser::Text::EightBit(charset);
}

// The size the kernel gives for the terminal on the descriptor; none when it gives no size.
std::optional<TerminalSize> KernelTerminalSize(int fd) {
  winsize window{};
  if (ioctl(fd, TIOCGWINSZ, &window) != 0 || window.ws_col == 0 || window.ws_row == 0) {
    return std::nullopt;
  }
  return TerminalSize{window.ws_col, window.ws_row};
}

bool NoColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

bool TermStartsWith(std::string_view name) {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term).starts_with(name);
}

bool OnLinuxConsole() {
  return TermStartsWith("linux");
}

// What no description says: GNU screen holds a lone Esc back until the next key while the
// mouse is tracked (it waits to see whether a mouse report follows), so there the mouse is
// not asked for; and Eterm makes its window two rows shorter than any size asked for, so it
// is asked for none.
TerminalCapabilities ForThisTerminal(TerminalCapabilities capabilities) {
  const char* session = std::getenv("STY");
  capabilities.mouse = session == nullptr || *session == '\0';
  capabilities.windowResize = !TermStartsWith("Eterm");
  return capabilities;
}

enum class Wake : std::uint8_t { Input, Signal, Quiet };

// Waits for input, or a signal's notice, which comes first, up to the time (-1: however long
// it takes); an error counts as input, so that the read reports it.
Wake WaitForInput(int noticeFd, int milliseconds) {
  auto watched = std::to_array<pollfd>({{STDIN_FILENO, POLLIN, 0}, {noticeFd, POLLIN, 0}});
  for (;;) {
    const int ready = poll(watched.data(), watched.size(), milliseconds);
    if (ready > 0) return watched[1].revents != 0 ? Wake::Signal : Wake::Input;
    if (ready == 0) return Wake::Quiet;
    if (errno != EINTR) return Wake::Input;
  }
}

// Reads the terminal's description; nothing is sent to the terminal.
void LoadTerminalType() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw std::runtime_error("TERM is not set, so the terminal type is unknown");
  }
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) {  // 0: loaded
    throw std::runtime_error(std::string("unknown terminal type ") + term);
  }
  if (TerminfoString("cup").empty()) {
    throw std::runtime_error(std::string("the terminal type ") + term + " cannot place the cursor");
  }
}

// The size the kernel gives, else the one the description gives.
TerminalSize CurrentSize() {
  const TerminalSize described{tigetnum("cols"), tigetnum("lines")};
  return KernelTerminalSize(STDOUT_FILENO).value_or(described);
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
  const InputParser::Text text = TypedText();
  LoadTerminalType();
  const TerminalSize size = CurrentSize();
  const int colours = tigetnum("colors");
  return std::unique_ptr<TerminalMachine>(new TerminalMachine(
      std::move(shellModes), text, colours, NoColourWanted(), size.width, size.height));
}

TerminalMachine::TerminalMachine(std::unique_ptr<termios> shellModes, const InputParser::Text& text,
                                 int colours, bool noColour, int width, int height)
    : Machine(width, height),
      shellModes_(std::move(shellModes)),
      suspendKey_(SuspendKey(*shellModes_)),
      parser_(TerminfoKeyStrings(), text, EscapeWaitFor(std::getenv("ESCDELAY"))),
      depth_(DepthFor(colours, noColour)),
      mode_(ModeFor(colours, noColour)),
      linuxConsole_(OnLinuxConsole()),
      // UTF-8 goes out only in a UTF-8 locale, whatever is read.
      writer_(ForThisTerminal(TerminfoCapabilities(depth_, text.utf8 && !text.eightBitElse))),
      signals_(writer_.Leave()),
      tooSmall_(!LargeEnough({width, height})) {
  TakeTerminal();
  if (!tooSmall_) return;
  if (const auto asked = windowResize_.Ask({width, height})) Send(writer_.ResizeWindow(*asked));
  Send(writer_.Notice(SmallWindowNotice({width, height})));
}

TerminalMachine::~TerminalMachine() {
  Show();
  Send(writer_.HomeCursor());
  GiveBackTerminal();
  if (const auto old = windowResize_.GiveBack(CurrentSize())) Send(writer_.ResizeWindow(*old));
  del_curterm(cur_term);
}

void TerminalMachine::TakeTerminal() {
  signals_.Taken(*shellModes_);
  UseRawInput();
  Send(writer_.Enter());
  writer_.Invalidate();
  changed_ = true;
}

void TerminalMachine::GiveBackTerminal() {
  Send(writer_.Leave());
  tcsetattr(STDIN_FILENO, TCSANOW, shellModes_.get());
  signals_.GivenBack();
}

void TerminalMachine::Flush() {
  changed_ = true;
}

void TerminalMachine::Show() {
  if (!changed_ || tooSmall_) return;
  changed_ = false;
  // Only what went out counts as shown.
  if (!Send(writer_.Update(Screen()))) writer_.Invalidate();
}

void TerminalMachine::SetCursorVisible(bool visible) {
  Send(writer_.SetCursorVisible(visible));
}

void TerminalMachine::ToneOn(unsigned hertz) {
  Show();
  if (linuxConsole_) {
    Send(LinuxConsoleToneOn(hertz));
  } else {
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
  for (;;) {
    Show();
    if (const auto event = parser_.Next()) {
      if (!IsSuspendKey(*event)) return *event;
      // Stops the program's whole process group, as the terminal does when it reads the
      // character with signals on, so that a script around the program stops too and the
      // shell takes the terminal back.
      kill(0, SIGTSTP);
      if (HandleSignals()) return {};
      continue;
    }
    const Wake wake = WaitForInput(signals_.NoticeFd(), quiet_.StartWait(parser_));
    if (wake == Wake::Signal) {
      if (HandleSignals()) return {};
    } else if (wake == Wake::Input) {
      ReadMore();
    } else {
      quiet_.NothingRead(parser_);
    }
  }
}

bool TerminalMachine::IsSuspendKey(const InputEvent& event) const {
  return suspendKey_ != 0 && event.kind == InputEvent::Kind::Key && event.key == suspendKey_ &&
         event.metaKey == 0;
}

bool TerminalMachine::HandleSignals() {
  const SignalGuard::Notices notices = signals_.TakeNotices();
  if (notices.suspend != 0) {
    GiveBackTerminal();
    SignalGuard::Stop(notices.suspend);
    // The notice of the continue that woke the process is this one's.
    signals_.TakeNotices();
    TakeTerminal();
    return FollowSize();
  }
  // A continue with no stop of the program's own before it (kill -CONT, a debugger) finds the
  // terminal as the program left it, unless someone else has had it since.
  if (notices.resumed && RawInputLost()) {
    UseRawInput();
    writer_.Invalidate();
    changed_ = true;
  }
  return notices.resized && FollowSize();
}

bool TerminalMachine::FollowSize() {
  const TerminalSize size = CurrentSize();
  windowResize_.Saw(size);
  // A signal that ends the program gives the old size back too, while that is due at exit.
  const auto old = windowResize_.GiveBack(size);
  signals_.SetLeave(writer_.Leave() + (old ? writer_.ResizeWindow(*old) : std::string()));
  writer_.Invalidate();
  changed_ = true;
  tooSmall_ = !LargeEnough(size);
  if (tooSmall_) {
    Send(writer_.Notice(SmallWindowNotice(size)));
    return false;
  }
  const TerminalSize before{Screen().Width(), Screen().Height()};
  Resized(size.width, size.height);
  return size != before;
}

void TerminalMachine::ReadMore() {
  std::array<char, 4096> bytes{};
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      quiet_.Feed(parser_, std::string_view(bytes.data(), static_cast<std::size_t>(count)));
      return;
    }
    if (count == 0) throw InputClosed("the terminal's input has ended");
    // Nothing to read after all: the caller waits again, signals' notices included.
    if (errno == EAGAIN) return;
    if (errno != EINTR) {
      throw InputClosed(std::string("cannot read the terminal: ") + std::strerror(errno));
    }
  }
}

}  // namespace ixen
