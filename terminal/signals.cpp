#include "terminal/signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/write_all.h"

namespace ixen {
namespace {

enum class Kind : std::uint8_t { Exit, Fatal, Notice, Stop };

struct Handled {
  int signal;
  Kind kind;
  char notice;
  bool keepIgnored;
};

// Every signal whose default action ends the process, and those that leave notices; the
// real-time signals, which end it too, are handled as Exit besides these.
constexpr auto kHandled = std::to_array<Handled>({
    {SIGHUP, Kind::Exit, 0, true},       {SIGINT, Kind::Exit, 0, true},
    {SIGQUIT, Kind::Exit, 0, true},      {SIGTERM, Kind::Exit, 0, true},
    {SIGUSR1, Kind::Exit, 0, true},      {SIGUSR2, Kind::Exit, 0, true},
    {SIGPIPE, Kind::Exit, 0, true},      {SIGALRM, Kind::Exit, 0, true},
    {SIGVTALRM, Kind::Exit, 0, true},    {SIGPROF, Kind::Exit, 0, true},
    {SIGXCPU, Kind::Exit, 0, true},      {SIGXFSZ, Kind::Exit, 0, true},
    {SIGIO, Kind::Exit, 0, true},
#ifdef SIGSTKFLT
    {SIGSTKFLT, Kind::Exit, 0, true},
#endif
#ifdef SIGPWR
    {SIGPWR, Kind::Exit, 0, true},
#endif
    {SIGILL, Kind::Fatal, 0, true},      {SIGTRAP, Kind::Fatal, 0, true},
    {SIGABRT, Kind::Fatal, 0, true},     {SIGBUS, Kind::Fatal, 0, true},
    {SIGFPE, Kind::Fatal, 0, true},      {SIGSEGV, Kind::Fatal, 0, true},
    {SIGSYS, Kind::Fatal, 0, true},      {SIGTSTP, Kind::Notice, 'T', true},
    {SIGCONT, Kind::Notice, 'C', false}, {SIGWINCH, Kind::Notice, 'W', false},
    {SIGTTIN, Kind::Stop, 'I', true},    {SIGTTOU, Kind::Stop, 'O', true},
});

// The handler's write of the leave bytes gives up after this many tries, each waiting at
// most this long for room, so that a terminal nobody reads cannot hold the process.
constexpr int kMostWriteTries = 8;
constexpr int kWriteWaitMs = 50;

// What the handlers read, in static storage, set before they are installed.
struct State {
  std::string leave;  // CAN first: it ends an escape sequence that the signal may have cut
  termios modes{};
  volatile std::sig_atomic_t taken = 0;
  std::array<int, 2> pipe = {-1, -1};
  std::array<struct sigaction, NSIG> earlier{};
};
State state;

// Calls `act` with every handled signal.
template <typename Act>
void ForEachHandled(Act act) {
  for (const Handled& handled : kHandled)
    act(handled);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    act(Handled{signal, Kind::Exit, 0, true});
  }
}

// Runs `change` to what the handlers read with every signal blocked, so that no handler sees
// it half made.
template <typename Change>
void WithSignalsBlocked(Change change) {
  sigset_t all;
  sigset_t earlier;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &earlier);
  change();
  sigprocmask(SIG_SETMASK, &earlier, nullptr);
}

// Only async-signal-safe calls from here to the handlers' end. The descriptor is made
// non-blocking only for the write: its flags are the shell's too.
void WriteWithoutBlocking(std::string_view bytes) {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags != -1) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  for (int tries = 0; !bytes.empty() && tries < kMostWriteTries; ++tries) {
    if (!WriteStep(STDOUT_FILENO, bytes, kWriteWaitMs)) break;
  }
  if (flags != -1) fcntl(STDOUT_FILENO, F_SETFL, flags);
}

void GiveBack() {
  if (state.taken == 0) return;
  state.taken = 0;
  // Output the terminal has not read yet is dropped, so that the leave bytes find room in
  // a terminal that has stopped reading; CAN ends whatever sequence the drop cuts.
  tcflush(STDOUT_FILENO, TCOFLUSH);
  WriteWithoutBlocking(state.leave);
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

// Stops the process as the signal's default action does, even inside its own handler, and
// returns once it is continued.
void StopBy(int signal) {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction mine {};
  sigaction(signal, &stop, &mine);
  sigset_t only;
  sigset_t earlier;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, &earlier);
  raise(signal);
  sigprocmask(SIG_SETMASK, &earlier, nullptr);
  sigaction(signal, &mine, nullptr);
}

// SIGTTIN and SIGTTOU from outside, with the terminal taken and the process in front, leave a
// notice, as SIGTSTP does. The kernel sends them too, when a process in the background reads
// the terminal or sets its modes: then the terminal is not the program's to give back, and
// the stop is the default one, at once; the call is made again once the process is continued
// (a notice there would only make it again at once, for ever).
void OnStopSignal(int signal) {
  const int savedErrno = errno;
  if (state.taken != 0 && tcgetpgrp(STDIN_FILENO) == getpgrp()) {
    OnNoticeSignal(signal);
  } else {
    StopBy(signal);
  }
  errno = savedErrno;
}

void Install(const Handled& handled) {
  struct sigaction& earlier = state.earlier[static_cast<std::size_t>(handled.signal)];
  sigaction(handled.signal, nullptr, &earlier);
  if (earlier.sa_handler == SIG_IGN && handled.keepIgnored) return;
  struct sigaction action {};
  // No other handler runs inside one of these.
  sigfillset(&action.sa_mask);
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
    case Kind::Stop:
      action.sa_handler = OnStopSignal;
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
  SetLeave(leave);
  state.taken = 0;
  ForEachHandled(Install);
}

SignalGuard::~SignalGuard() {
  ForEachHandled([](const Handled& handled) {
    sigaction(handled.signal, &state.earlier[static_cast<std::size_t>(handled.signal)], nullptr);
  });
  state.taken = 0;
  close(state.pipe[0]);
  close(state.pipe[1]);
  state.pipe = {-1, -1};
}

void SignalGuard::Taken(const termios& shellModes) {
  WithSignalsBlocked([&shellModes] {
    state.modes = shellModes;
    state.taken = 1;
  });
}

void SignalGuard::GivenBack() {
  state.taken = 0;
}

void SignalGuard::SetLeave(const std::string& leave) {
  WithSignalsBlocked([&leave] { state.leave = "\030" + leave; });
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
      if (bytes[i] == 'T') notices.suspend = SIGTSTP;
      if (bytes[i] == 'I') notices.suspend = SIGTTIN;
      if (bytes[i] == 'O') notices.suspend = SIGTTOU;
      notices.resumed |= bytes[i] == 'C';
      notices.resized |= bytes[i] == 'W';
    }
  }
  return notices;
}

void SignalGuard::Stop(int signal) {
  StopBy(signal);
}

}  // namespace ixen
