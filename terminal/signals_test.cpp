#include "terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>

#include "tests/support/pty.h"

namespace ixen {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLeave = "<leave>";
// What a handler writes: CAN, to end a sequence it may have cut, then the leave bytes.
const std::string kGivenBack = std::string("\030") + kLeave;
// How long a child may take before the test gives up on it.
constexpr auto kChildTime = std::chrono::seconds(5);

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
  if (WIFSTOPPED(status)) return std::string("stopped by ") + strsignal(WSTOPSIG(status));
  return "status " + std::to_string(status);
}

// Waits until the child has ended (or stopped, with WUNTRACED), or the time is out: then
// kills it. Its status.
int WaitFor(pid_t child, int options = 0) {
  const auto end = Clock::now() + kChildTime;
  int status = 0;
  while (waitpid(child, &status, WNOHANG | options) == 0) {
    if (Clock::now() > end) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    poll(nullptr, 0, 10);
  }
  return status;
}

// Appends what comes from `fd` to `text` until `until` is in it, the writers have closed it
// (with an empty `until`), or the time is out.
void ReadUntil(int fd, std::string& text, const std::string& until, Clock::time_point end) {
  while (until.empty() || text.find(until) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    pollfd in{.fd = fd, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&in, 1, static_cast<int>(left.count())) <= 0) return;
    char bytes[256];
    const ssize_t count = read(fd, bytes, sizeof bytes);
    if (count <= 0) return;
    text.append(bytes, static_cast<std::size_t>(count));
  }
}

// A child process in a session of its own on a new pty, of which it is the foreground, with
// a pipe the test reads as its standard output. It runs `setUp`, says "ready", raises
// `raised` if it is not 0, and waits for signals. The outcome after `signals` were sent:
// what it wrote, how it ended, and the pty's modes before and after.
struct Outcome {
  std::string output;
  std::string status;
  std::string modesBefore;
  std::string modesAfter;
};

Outcome RunChild(const std::function<void()>& setUp, std::initializer_list<int> signals,
                 int raised = 0) {
  Pty pty(80, 25);
  pty.HoldTerminal();
  Outcome outcome;
  outcome.modesBefore = pty.Settings();
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t child = pty.Start([&] {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The signals it meets act as they do by default, also where the test program itself
    // started with them ignored (SIGINT and SIGQUIT in a shell's background job, SIGHUP
    // under nohup); setUp may ignore one again.
    for (const int signal : signals)
      std::signal(signal, SIG_DFL);
    if (raised != 0) std::signal(raised, SIG_DFL);
    setUp();
    if (write(STDOUT_FILENO, "ready", 5) != 5) _exit(2);
    if (raised != 0) raise(raised);
    for (;;)
      pause();
  });
  close(out[1]);
  // Longer than WaitFor's time, which a child may spend on a process of its own.
  const auto end = Clock::now() + 2 * kChildTime;
  ReadUntil(out[0], outcome.output, "ready", end);
  for (const int signal : signals)
    kill(child, signal);
  ReadUntil(out[0], outcome.output, "", end);
  close(out[0]);
  outcome.status = StatusText(WaitFor(child));
  outcome.modesAfter = pty.Settings();
  return outcome;
}

// Takes the terminal as the program does: the guard keeps the modes found, then the terminal
// goes raw. The guard lives until the child ends.
SignalGuard* TakeTerminal() {
  static const std::string leave = kLeave;
  termios found{};
  tcgetattr(STDIN_FILENO, &found);
  auto* guard = new SignalGuard(leave);
  guard->Taken(found);
  termios raw = found;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  return guard;
}

void Say(const std::string& text) {
  if (write(STDOUT_FILENO, text.data(), text.size()) < 0) _exit(2);
}

// The ending signals come from outside; the crash signals are raised by the child itself,
// as a fault raises them in the thread that made it (the end-to-end tests also send them
// from outside). These tests run under qemu-user too, which at times mistakes a crash signal
// sent from outside for a fault of its own, and never passes on SIGILL sent from outside or
// the highest real-time signals; those rows are of the same kinds as the rest.
TEST(SignalGuard, GivesTheTerminalBackThenExitsOrDiesBySignal) {
  const struct {
    int signal;
    bool exits;  // with 128 + the signal; otherwise killed by it
  } kCases[] = {
      {SIGTERM, true},  {SIGHUP, true},       {SIGINT, true},   {SIGQUIT, true},   {SIGUSR1, true},
      {SIGUSR2, true},  {SIGPIPE, true},      {SIGALRM, true},  {SIGVTALRM, true}, {SIGPROF, true},
      {SIGXCPU, true},  {SIGXFSZ, true},      {SIGIO, true},    {SIGSTKFLT, true}, {SIGPWR, true},
      {SIGRTMIN, true}, {SIGRTMIN + 5, true}, {SIGSEGV, false}, {SIGBUS, false},   {SIGFPE, false},
      {SIGABRT, false}, {SIGTRAP, false},     {SIGSYS, false},
  };
  for (const auto& c : kCases) {
    const Outcome outcome =
        c.exits ? RunChild(TakeTerminal, {c.signal}) : RunChild(TakeTerminal, {}, c.signal);
    EXPECT_EQ(outcome.output, "ready" + kGivenBack) << strsignal(c.signal);
    EXPECT_EQ(outcome.status, c.exits ? "exit " + std::to_string(128 + c.signal)
                                      : std::string("killed by ") + strsignal(c.signal));
    EXPECT_EQ(outcome.modesAfter, outcome.modesBefore) << strsignal(c.signal);
  }
}

// The modes stay raw, as the child left them.
TEST(SignalGuard, LeavesTheTerminalAloneOnceGivenBack) {
  const Outcome outcome = RunChild([] { TakeTerminal()->GivenBack(); }, {SIGTERM});
  EXPECT_EQ(outcome.output, "ready");
  EXPECT_EQ(outcome.status, "exit " + std::to_string(128 + SIGTERM));
  EXPECT_NE(outcome.modesAfter, outcome.modesBefore);
}

TEST(SignalGuard, ASignalIgnoredAtStartStaysIgnored) {
  const Outcome outcome = RunChild(
      [] {
        signal(SIGHUP, SIG_IGN);
        TakeTerminal();
      },
      {SIGHUP, SIGTERM});
  EXPECT_EQ(outcome.output, "ready" + kGivenBack);
  EXPECT_EQ(outcome.status, "exit " + std::to_string(128 + SIGTERM));
  EXPECT_EQ(outcome.modesAfter, outcome.modesBefore);
}

// The child's terminal is a pty whose other end nobody reads, filled to the brim: the
// handler drops what the terminal has not read, so that the leave bytes find room, and ends
// at once.
TEST(SignalGuard, GivesAFullTerminalBackAtOnce) {
  Pty pty(80, 25);
  pty.HoldTerminal();
  const std::string modesBefore = pty.Settings();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = pty.Start([&ready] {
    TakeTerminal();
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
    const std::string block(4096, 'x');
    for (std::size_t size = block.size(); size > 0; size /= 2) {
      while (write(STDOUT_FILENO, block.data(), size) > 0) {
      }
    }
    fcntl(STDOUT_FILENO, F_SETFL, flags);
    if (write(ready[1], "r", 1) != 1) _exit(2);
    for (;;)
      pause();
  });
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  const auto start = Clock::now();
  kill(child, SIGTERM);
  const int status = WaitFor(child);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(StatusText(status), "exit " + std::to_string(128 + SIGTERM));
  fcntl(pty.Master(), F_SETFL, fcntl(pty.Master(), F_GETFL) | O_NONBLOCK);
  std::string received;
  ReadUntil(pty.Master(), received, "", Clock::now() + std::chrono::milliseconds(200));
  // What the reading side had taken in before the drop still comes first.
  EXPECT_TRUE(received.ends_with(kGivenBack))
      << received.size() << " bytes, ending in "
      << testing::PrintToString(
             received.substr(received.size() - std::min<std::size_t>(received.size(), 16)));
  EXPECT_EQ(pty.Settings(), modesBefore);
}

bool Readable(int fd) {
  pollfd poller{.fd = fd, .events = POLLIN, .revents = 0};
  return poll(&poller, 1, 0) == 1;
}

std::string Described(const SignalGuard::Notices& notices) {
  std::string text = notices.suspend != 0 ? std::string("suspend by ") + strsignal(notices.suspend)
                                          : std::string("no suspend");
  return text + (notices.resumed ? ", resumed" : "") + (notices.resized ? ", resized" : "");
}

// In a child in front of its terminal, with the terminal taken, each signal raised twice:
// the notice pipe has something to read, the notices say what came, and then it is empty.
TEST(SignalGuard, SuspendContinueAndResizeLeaveNotices) {
  const struct {
    int signal;
    SignalGuard::Notices notices;
  } kCases[] = {
      {SIGTSTP, {.suspend = SIGTSTP}}, {SIGTTIN, {.suspend = SIGTTIN}},
      {SIGTTOU, {.suspend = SIGTTOU}}, {SIGCONT, {.resumed = true}},
      {SIGWINCH, {.resized = true}},
  };
  for (const auto& c : kCases) {
    const int raised = c.signal;
    const Outcome outcome = RunChild(
        [raised] {
          SignalGuard& guard = *TakeTerminal();
          if (Readable(guard.NoticeFd())) Say("readable at first; ");
          raise(raised);
          raise(raised);
          if (!Readable(guard.NoticeFd())) Say("nothing to read; ");
          Say(Described(guard.TakeNotices()));
          if (Readable(guard.NoticeFd())) Say("; readable after");
          _exit(0);
        },
        {});
    EXPECT_EQ(outcome.output, Described(c.notices)) << strsignal(c.signal);
    EXPECT_EQ(outcome.status, "exit 0") << strsignal(c.signal);
  }
}

// The kernel stops a process in the background that reads its terminal or sets its modes
// with SIGTTIN or SIGTTOU. The guard stops it as before (a notice would only have the call
// made again at once, for ever), and the call goes through once the process is continued in
// front. The child that runs the case is the terminal's session leader; the process it
// starts is a group of its own, in the background.
TEST(SignalGuard, ABackgroundReadOrModeChangeStopsUntilContinuedInFront) {
  const struct {
    const char* name;
    void (*access)();
    int stop;
  } kCases[] = {
      {"mode change",
       [] {
         termios modes{};
         tcgetattr(STDIN_FILENO, &modes);
         tcsetattr(STDIN_FILENO, TCSANOW, &modes);
       },
       SIGTTOU},
      {"read",
       [] {
         fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
         char byte = 0;
         if (read(STDIN_FILENO, &byte, 1) >= 0 || errno != EAGAIN) _exit(1);
       },
       SIGTTIN},
  };
  for (const auto& c : kCases) {
    auto access = c.access;
    const Outcome outcome = RunChild(
        [access] {
          const pid_t worker = fork();
          if (worker == 0) {
            setpgid(0, 0);
            static const std::string leave = kLeave;
            SignalGuard guard(leave);
            termios found{};
            tcgetattr(STDIN_FILENO, &found);
            guard.Taken(found);
            access();
            _exit(0);
          }
          setpgid(worker, worker);
          const std::string stopped = StatusText(WaitFor(worker, WUNTRACED));
          tcsetpgrp(STDIN_FILENO, worker);
          kill(worker, SIGCONT);
          Say(stopped + ", then " + StatusText(WaitFor(worker)));
          _exit(0);
        },
        {});
    EXPECT_EQ(outcome.output, std::string("stopped by ") + strsignal(c.stop) + ", then exit 0")
        << c.name;
  }
}

TEST(SignalGuard, PutsTheEarlierHandlersBack) {
  const std::string leave = kLeave;
  { SignalGuard guard(leave); }
  for (const int signal : {SIGWINCH, SIGTSTP, SIGTTOU, SIGTERM}) {
    struct sigaction after {};
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL) << strsignal(signal);
  }
}

// A read that finds no notice must return at once, and a program the user starts from Ixen
// must not inherit the pipe.
TEST(SignalGuard, NoticePipeNeitherBlocksNorPassesToAnExec) {
  const std::string leave = kLeave;
  SignalGuard guard(leave);
  EXPECT_NE(fcntl(guard.NoticeFd(), F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(guard.NoticeFd(), F_GETFD) & FD_CLOEXEC, 0);
}

TEST(SignalGuard, StopStopsUntilContinued) {
  for (const int stop : {SIGTSTP, SIGTTIN, SIGTTOU}) {
    const pid_t child = fork();
    if (child == 0) {
      // A process group of its own, with its parent outside it, so that the stop is not
      // discarded as it would be in an orphaned group.
      setpgid(0, 0);
      const std::string leave = kLeave;
      SignalGuard guard(leave);
      SignalGuard::Stop(stop);
      _exit(guard.TakeNotices().resumed ? 0 : 1);
    }
    EXPECT_EQ(StatusText(WaitFor(child, WUNTRACED)), std::string("stopped by ") + strsignal(stop));
    kill(child, SIGCONT);
    EXPECT_EQ(StatusText(WaitFor(child)), "exit 0") << strsignal(stop);
  }
}

}  // namespace
}  // namespace ixen
