// The whole program on a pseudo-terminal of its own, as main runs it: started in a window too
// small for it, and suspended with the terminal's suspend character in the middle of an entry.
// Beside main.cpp, since it needs the program and the terminal's machine.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "terminal/terminal_machine.h"
#include "tests/support/pty.h"
#include "tests/support/vt_screen.h"

namespace ixen {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWaitTime = std::chrono::seconds(10);
constexpr std::string_view kF1 = "\033OP";
constexpr std::string_view kStartScreen = "ESC Clear";

// What the stand-in shell says of its job: stopped by a signal, or ended with a status.
struct Report {
  char kind = 0;  // 'P' the job's process id, 'S' stopped, 'E' ended, 0 nothing came
  int value = 0;
};

// The program as the one job of a stand-in shell on a new terminal: in a process group of its
// own in front, as a shell with job control runs it, so that a stop is not discarded as it is
// in an orphaned group. The shell reports the job's stops and end, takes the terminal back
// while it is stopped, and continues it when told.
class Session {
 public:
  Session(int width, int height) : pty_(width, height), screen_(new VtScreen(width, height)) {
    pty_.HoldTerminal();
    modesBefore_ = pty_.Settings();
    EXPECT_EQ(pipe(reports_), 0);
    EXPECT_EQ(pipe(commands_), 0);
    shell_ = pty_.Start([this] { RunShell(); });
    close(reports_[1]);
    close(commands_[0]);
    fcntl(pty_.Master(), F_SETFL, fcntl(pty_.Master(), F_GETFL) | O_NONBLOCK);
    const Report first = NextReport();
    EXPECT_EQ(first.kind, 'P');
    job_ = first.value;
  }
  ~Session() {
    if (job_ > 0) kill(-job_, SIGKILL);
    kill(shell_, SIGKILL);
    waitpid(shell_, nullptr, 0);
    close(reports_[0]);
    close(commands_[1]);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Type(std::string_view bytes) {
    ASSERT_EQ(write(pty_.Master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Reads what the program sends until the screen shows the text, or the time is out.
  bool WaitFor(std::string_view text) {
    const auto end = Clock::now() + kWaitTime;
    while (!Shows(text) && Clock::now() < end)
      ReadOutput(100);
    return Shows(text);
  }
  bool Shows(std::string_view text) const {
    for (int y = 0; y < screen_->Height(); ++y) {
      if (screen_->Text(y).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The terminal takes a new size, as a user's resize gives it; the kernel sends SIGWINCH.
  // What comes after it is read onto a screen of that size, which is made first: the program
  // may answer the resize before this reads again.
  void Resize(int width, int height) {
    NewScreen(width, height);
    const winsize size{.ws_row = static_cast<unsigned short>(height),
                       .ws_col = static_cast<unsigned short>(width),
                       .ws_xpixel = 0,
                       .ws_ypixel = 0};
    ASSERT_EQ(ioctl(pty_.Master(), TIOCSWINSZ, &size), 0);
  }
  // What comes from now on is read onto a new screen, and counts as output from now.
  void NewScreen(int width, int height) {
    ReadOutput(0);
    screen_ = std::make_unique<VtScreen>(width, height);
    output_.clear();
  }
  // The shell's next report, reading the program's output meanwhile, all that came before the
  // report included.
  Report NextReport() {
    const auto end = Clock::now() + kWaitTime;
    while (Clock::now() < end) {
      pollfd ready{.fd = reports_[0], .events = POLLIN, .revents = 0};
      if (poll(&ready, 1, 0) > 0) {
        Report report;
        if (read(reports_[0], &report, sizeof report) != sizeof report) return {};
        ReadOutput(0);
        return report;
      }
      ReadOutput(50);
    }
    return {};
  }
  void Continue() { ASSERT_EQ(write(commands_[1], "c", 1), 1); }
  void Terminate() const { kill(job_, SIGTERM); }

  const std::string& Output() const { return output_; }
  const VtScreen& Screen() const { return *screen_; }
  std::string ModesBefore() const { return modesBefore_; }
  std::string Modes() const { return pty_.Settings(); }

 private:
  void ReadOutput(int milliseconds) {
    pollfd ready{.fd = pty_.Master(), .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, milliseconds) <= 0) return;
    char bytes[4096];
    for (ssize_t count = 0; (count = read(pty_.Master(), bytes, sizeof bytes)) > 0;) {
      const std::string_view read(bytes, static_cast<std::size_t>(count));
      screen_->Feed(read);
      output_ += read;
    }
  }

  void Say(Report report) {
    if (write(reports_[1], &report, sizeof report) != sizeof report) _exit(2);
  }

  // In the child of Pty::Start, the session leader.
  [[noreturn]] void RunShell() {
    close(reports_[0]);
    close(commands_[1]);
    // A shell in the background of its own terminal sets its modes regardless.
    signal(SIGTTOU, SIG_IGN);
    const pid_t job = fork();
    if (job == 0) RunJob();
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    Say({'P', job});
    for (;;) {
      int status = 0;
      if (waitpid(job, &status, WUNTRACED) != job) _exit(2);
      if (!WIFSTOPPED(status)) {
        Say({'E', WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)});
        _exit(0);
      }
      tcsetpgrp(STDIN_FILENO, getpgrp());
      Say({'S', WSTOPSIG(status)});
      char go = 0;
      if (read(commands_[0], &go, 1) != 1) _exit(2);
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
    }
  }

  [[noreturn]] void RunJob() {
    close(reports_[1]);
    close(commands_[0]);
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("ESCDELAY");
    unsetenv("STY");
    int status = 3;
    try {
      const auto machine = TerminalMachine::Open();
      status = RunProgram(*machine);
    } catch (const std::exception&) {
    }
    _exit(status);
  }

  Pty pty_;
  std::unique_ptr<VtScreen> screen_;
  std::string output_;
  std::string modesBefore_;
  int reports_[2] = {-1, -1};
  int commands_[2] = {-1, -1};
  pid_t shell_ = -1;
  pid_t job_ = -1;
};

std::size_t Times(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

constexpr std::string_view kNotice = "Ixen needs a window of at least 80x25; this one is 80x24.";
constexpr std::string_view kAskedToGrow = "\033[8;25;80t";
constexpr std::string_view kAskedBack = "\033[8;24;80t";

// Started at 80x24 the program shows the notice and asks the window once for 80x25; the
// start-up screen comes once the window has it. At F1, or when SIGTERM ends it, the window is
// asked for its old size again, unless the user has resized it since.
TEST(ProgramOnTerminal, StartsInASmallWindowOnceItIsLargeEnough) {
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> resizes;
    bool terminated;  // ended by SIGTERM, not by F1
    bool givesBack;
  } kCases[] = {
      {"grown as asked", {{80, 25}}, false, true},
      {"grown, then SIGTERM", {{80, 25}}, true, true},
      {"grown, then resized by the user", {{80, 25}, {100, 30}}, false, false},
      {"grown, resized by the user, then SIGTERM", {{80, 25}, {100, 30}}, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Session session(80, 24);
    ASSERT_TRUE(session.WaitFor(kNotice));
    EXPECT_EQ(Times(session.Output(), kAskedToGrow), 1u);
    EXPECT_EQ(session.Output().find(kStartScreen), std::string::npos);
    for (const auto& [width, height] : c.resizes) {
      session.Resize(width, height);
      ASSERT_TRUE(session.WaitFor(kStartScreen));
      EXPECT_TRUE(session.Shows("Ixen 2.15"));
    }
    if (c.terminated) {
      session.Terminate();
    } else {
      session.Type(kF1);
    }
    const Report end = session.NextReport();
    EXPECT_EQ(end.kind, 'E');
    EXPECT_EQ(end.value, c.terminated ? 128 + SIGTERM : 0);
    EXPECT_EQ(Times(session.Output(), kAskedBack), c.givesBack ? 1u : 0u);
    EXPECT_EQ(Times(session.Output(), kAskedToGrow), 0u);
  }
}

TEST(ProgramOnTerminal, F1EndsTheWaitForALargerWindow) {
  Session session(80, 24);
  ASSERT_TRUE(session.WaitFor(kNotice));
  session.Type("\033OS");  // F4, which waits for the window too
  session.Type(kF1);
  const Report end = session.NextReport();
  EXPECT_EQ(end.kind, 'E');
  EXPECT_EQ(end.value, 0);
  EXPECT_EQ(session.Output().find(kStartScreen), std::string::npos);
  EXPECT_EQ(session.Output().find(kAskedBack), std::string::npos);
  EXPECT_EQ(session.Modes(), session.ModesBefore());
}

// Ctrl+Z in the middle of an entry stops the program with the terminal given back; after the
// continue the page, the prompt and what was typed come back, and the entry goes on.
TEST(ProgramOnTerminal, CtrlZSuspendsInAnEntryThatGoesOnAfterTheContinue) {
  constexpr std::string_view kTyped = "Input the current in amps:  2";
  Session session(80, 25);
  ASSERT_TRUE(session.WaitFor(kStartScreen));
  session.Type("\033ov");
  ASSERT_TRUE(session.WaitFor("Input the current"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor(kTyped));
  session.Type("\x1a");
  const Report stop = session.NextReport();
  ASSERT_EQ(stop.kind, 'S');
  EXPECT_EQ(stop.value, SIGTSTP);
  EXPECT_EQ(session.Modes(), session.ModesBefore());
  EXPECT_EQ(Described(session.Screen().Modes()), Described(VtModes{}));

  // What the screen shows after the continue is drawn anew.
  session.NewScreen(80, 25);
  session.Continue();
  ASSERT_TRUE(session.WaitFor(kTyped));
  EXPECT_TRUE(session.Shows("Finding V from I times R"));
  EXPECT_TRUE(session.Shows(kStartScreen));
  session.Type("\r3\r");
  EXPECT_TRUE(session.WaitFor("6.000000 volts."));
  session.Type(kF1);
  const Report end = session.NextReport();
  EXPECT_EQ(end.kind, 'E');
  EXPECT_EQ(end.value, 0);
}

}  // namespace
}  // namespace ixen
