#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>

namespace ixen {
namespace {

constexpr const char* kLeave = "<leave>";
// What a handler writes: CAN, to end a sequence it may have cut, then the leave bytes.
const std::string kGivenBack = std::string("\030") + kLeave;

// A child process whose standard output the test reads; it runs `setUp`, says "ready",
// raises `raised` if it is not 0, and waits for signals. Returns what it wrote and its wait
// status after `signals` were sent.
struct Outcome {
  std::string output;
  int status = 0;
};

Outcome RunChild(const std::function<void()>& setUp, std::initializer_list<int> signals,
                 int raised = 0) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setUp();
    if (write(STDOUT_FILENO, "ready", 5) != 5) _exit(2);
    if (raised != 0) raise(raised);
    for (;;)
      pause();
  }
  close(out[1]);
  Outcome outcome;
  char bytes[64];
  ssize_t count = 0;
  while (outcome.output.find("ready") == std::string::npos &&
         (count = read(out[0], bytes, sizeof bytes)) > 0) {
    outcome.output.append(bytes, static_cast<std::size_t>(count));
  }
  for (const int signal : signals)
    kill(child, signal);
  while ((count = read(out[0], bytes, sizeof bytes)) > 0) {
    outcome.output.append(bytes, static_cast<std::size_t>(count));
  }
  close(out[0]);
  waitpid(child, &outcome.status, 0);
  return outcome;
}

// The guard lives until the child ends.
void TakeTerminal() {
  static const std::string leave = kLeave;
  auto* guard = new SignalGuard(leave);
  guard->Taken(termios{});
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
    if (c.exits) {
      EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 128 + c.signal)
          << strsignal(c.signal) << ": status " << outcome.status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == c.signal)
          << strsignal(c.signal) << ": status " << outcome.status;
    }
  }
}

TEST(SignalGuard, LeavesTheTerminalAloneOnceGivenBack) {
  const Outcome outcome = RunChild(
      [] {
        static const std::string leave = kLeave;
        auto* guard = new SignalGuard(leave);
        guard->Taken(termios{});
        guard->GivenBack();
      },
      {SIGTERM});
  EXPECT_EQ(outcome.output, "ready");
  EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 128 + SIGTERM);
}

TEST(SignalGuard, ASignalIgnoredAtStartStaysIgnored) {
  const Outcome outcome = RunChild(
      [] {
        signal(SIGHUP, SIG_IGN);
        TakeTerminal();
      },
      {SIGHUP, SIGTERM});
  EXPECT_EQ(outcome.output, "ready" + kGivenBack);
  EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 128 + SIGTERM)
      << "status " << outcome.status;
}

// The child's terminal is a pty whose other end nobody reads, filled to the brim: the handler
// cannot write the leave bytes, and must not wait for the room.
TEST(SignalGuard, EndsAtOnceWhileNobodyReadsTheTerminal) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const int terminal = open(slave.c_str(), O_RDWR | O_NOCTTY);
    dup2(terminal, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
    const std::string block(4096, 'x');
    for (std::size_t size = block.size(); size > 0; size /= 2) {
      while (write(STDOUT_FILENO, block.data(), size) > 0) {
      }
    }
    fcntl(STDOUT_FILENO, F_SETFL, flags);
    TakeTerminal();
    if (write(ready[1], "r", 1) != 1) _exit(2);
    for (;;)
      pause();
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const auto start = std::chrono::steady_clock::now();
  kill(child, SIGTERM);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
    poll(nullptr, 0, 10);
  }
  const auto took = std::chrono::steady_clock::now() - start;
  if (kill(child, SIGKILL) == 0) waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "status " << status;
  EXPECT_LT(took, std::chrono::seconds(1));
  close(ready[0]);
  close(master);
}

bool Readable(int fd) {
  pollfd poller{.fd = fd, .events = POLLIN, .revents = 0};
  return poll(&poller, 1, 0) == 1;
}

TEST(SignalGuard, SuspendContinueAndResizeLeaveNotices) {
  const struct {
    int signal;
    bool suspend, resumed, resized;
  } kCases[] = {
      {SIGTSTP, true, false, false},
      {SIGCONT, false, true, false},
      {SIGWINCH, false, false, true},
  };
  const std::string leave = kLeave;
  for (const auto& c : kCases) {
    SignalGuard guard(leave);
    EXPECT_FALSE(Readable(guard.NoticeFd()));
    raise(c.signal);
    raise(c.signal);
    EXPECT_TRUE(Readable(guard.NoticeFd())) << strsignal(c.signal);
    const SignalGuard::Notices notices = guard.TakeNotices();
    EXPECT_EQ(notices.suspend, c.suspend) << strsignal(c.signal);
    EXPECT_EQ(notices.resumed, c.resumed) << strsignal(c.signal);
    EXPECT_EQ(notices.resized, c.resized) << strsignal(c.signal);
    EXPECT_FALSE(Readable(guard.NoticeFd())) << strsignal(c.signal);
  }
  struct sigaction after {};
  sigaction(SIGWINCH, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL) << "the earlier handler is back";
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
  const pid_t child = fork();
  if (child == 0) {
    // A process group of its own, with its parent outside it, so that the stop is not
    // discarded as it would be in an orphaned group.
    setpgid(0, 0);
    const std::string leave = kLeave;
    SignalGuard guard(leave);
    SignalGuard::Stop();
    _exit(guard.TakeNotices().resumed ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  EXPECT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTSTP) << "status " << status;
  kill(child, SIGCONT);
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace ixen
