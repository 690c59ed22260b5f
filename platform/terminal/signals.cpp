#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace ixen {
namespace {

enum class Kind { Exit, Fatal, Notice };

struct Handled {
  int signal;
  Kind kind;
  char notice;
  bool keepIgnored;
};

constexpr std::array<Handled, 11> kHandled = {{
    {SIGTERM, Kind::Exit, 0, true},
    {SIGHUP, Kind::Exit, 0, true},
    {SIGINT, Kind::Exit, 0, true},
    {SIGQUIT, Kind::Exit, 0, true},
    {SIGSEGV, Kind::Fatal, 0, true},
    {SIGBUS, Kind::Fatal, 0, true},
    {SIGFPE, Kind::Fatal, 0, true},
    {SIGABRT, Kind::Fatal, 0, true},
    {SIGTSTP, Kind::Notice, 'T', true},
    {SIGCONT, Kind::Notice, 'C', false},
    {SIGWINCH, Kind::Notice, 'W', false},
}};

// What the handlers read, in static storage, set before they are installed.
struct State {
  const char* leave = nullptr;
  std::size_t leaveSize = 0;
  termios modes{};
  volatile std::sig_atomic_t taken = 0;
  std::array<int, 2> pipe = {-1, -1};
  std::array<struct sigaction, kHandled.size()> earlier{};
};
State state;

void WriteAll(const char* bytes, std::size_t left) {
  while (left > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
}

// Only async-signal-safe calls from here to the handlers' end.
void GiveBack() {
  if (state.taken == 0) return;
  state.taken = 0;
  // CAN first ends an escape sequence that the signal may have cut in half.
  WriteAll("\030", 1);
  WriteAll(state.leave, state.leaveSize);
  tcsetattr(STDIN_FILENO, TCSANOW, &state.modes);
}

void OnExitSignal(int signal) {
  GiveBack();
  _exit(128 + signal);
}

// Installed with SA_RESETHAND and SA_NODEFER: the raise meets the default action at once.
void OnFatalSignal(int signal) {
  GiveBack();
  raise(signal);
}

void OnNoticeSignal(int signal) {
  const int savedErrno = errno;
  for (const Handled& handled : kHandled) {
    if (handled.signal == signal) {
      [[maybe_unused]] const ssize_t ignored = write(state.pipe[1], &handled.notice, 1);
    }
  }
  errno = savedErrno;
}

void Install(const Handled& handled, struct sigaction& earlier) {
  sigaction(handled.signal, nullptr, &earlier);
  if (earlier.sa_handler == SIG_IGN && handled.keepIgnored) return;
  struct sigaction action {};
  // No other handler runs inside one of these.
  sigemptyset(&action.sa_mask);
  for (const Handled& other : kHandled)
    sigaddset(&action.sa_mask, other.signal);
  switch (handled.kind) {
    case Kind::Exit:
      action.sa_handler = OnExitSignal;
      break;
    case Kind::Fatal:
      action.sa_handler = OnFatalSignal;
      action.sa_flags = SA_RESETHAND | SA_NODEFER;
      break;
    case Kind::Notice:
      action.sa_handler = OnNoticeSignal;
      action.sa_flags = SA_RESTART;
      break;
  }
  sigaction(handled.signal, &action, nullptr);
}

// A pipe whose ends never block and close on exec. pipe2 makes it in one step where the
// system has it; elsewhere the flags follow at once (no other thread runs yet to exec).
bool MakeNoticePipe(std::array<int, 2>& ends) {
#if IXEN_HAVE_PIPE2
  return pipe2(ends.data(), O_NONBLOCK | O_CLOEXEC) == 0;
#else
  if (pipe(ends.data()) != 0) return false;
  for (const int fd : ends) {
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0 ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
      close(ends[0]);
      close(ends[1]);
      return false;
    }
  }
  return true;
#endif
}

}  // namespace

SignalGuard::SignalGuard(const std::string& leave) {
  if (!MakeNoticePipe(state.pipe)) {
    throw std::runtime_error("cannot make a pipe for the signals");
  }
  state.leave = leave.data();
  state.leaveSize = leave.size();
  state.taken = 0;
  for (std::size_t i = 0; i < kHandled.size(); ++i)
    Install(kHandled[i], state.earlier[i]);
}

SignalGuard::~SignalGuard() {
  for (std::size_t i = 0; i < kHandled.size(); ++i) {
    sigaction(kHandled[i].signal, &state.earlier[i], nullptr);
  }
  state.taken = 0;
  close(state.pipe[0]);
  close(state.pipe[1]);
  state.pipe = {-1, -1};
}

void SignalGuard::Taken(const termios& shellModes) {
  // The handlers must not see the modes half copied.
  sigset_t all;
  sigset_t earlier;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &earlier);
  state.modes = shellModes;
  state.taken = 1;
  sigprocmask(SIG_SETMASK, &earlier, nullptr);
}

void SignalGuard::GivenBack() {
  state.taken = 0;
}

int SignalGuard::NoticeFd() const {
  return state.pipe[0];
}

SignalGuard::Notices SignalGuard::TakeNotices() {
  Notices notices;
  std::array<char, 64> bytes{};
  ssize_t count = 0;
  while ((count = read(state.pipe[0], bytes.data(), bytes.size())) > 0 ||
         (count < 0 && errno == EINTR)) {
    for (ssize_t i = 0; i < count; ++i) {
      notices.suspend |= bytes[i] == 'T';
      notices.resumed |= bytes[i] == 'C';
      notices.resized |= bytes[i] == 'W';
    }
  }
  return notices;
}

void SignalGuard::Stop() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction mine {};
  sigaction(SIGTSTP, &stop, &mine);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &mine, nullptr);
}

}  // namespace ixen
