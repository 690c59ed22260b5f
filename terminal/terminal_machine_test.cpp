#include "terminal/terminal_machine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/names_test.h"
#include "tests/support/pty.h"

namespace ixen {
namespace {

using Clock = std::chrono::steady_clock;

// How long the test waits for the program's keys before it gives up.
constexpr auto kWaitTime = std::chrono::seconds(10);

void Put(int fd, std::string_view bytes) {
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Reads the keys the child reports until `count` have come or the time is out; what the
// program draws meanwhile is read and dropped, so that it never waits for room.
void TakeKeys(int master, int reports, std::vector<Key>& keys, std::size_t count) {
  const auto end = Clock::now() + kWaitTime;
  while (keys.size() < count && Clock::now() < end) {
    pollfd ready[] = {{master, POLLIN, 0}, {reports, POLLIN, 0}};
    if (poll(ready, 2, 100) <= 0) continue;
    char drawn[4096];
    if ((ready[0].revents & POLLIN) != 0 && read(master, drawn, sizeof drawn) <= 0) return;
    KeyCode key = 0;
    if (ready[1].revents != 0) {
      if (read(reports, &key, sizeof key) != sizeof key) return;
      keys.push_back({key});
    }
  }
}

// The program reads the first bytes, then is busy, as on a loaded machine or in a long
// calculation, while the rest of what the terminal sent in one go arrives: the rest must
// complete the sequence, however long the program was busy, since the input was never quiet.
TEST(TerminalMachine, TakesTheRestThatCameWhileTheProgramWasBusy) {
  struct Case {
    const char* name;
    std::string first;
    std::string rest;
    std::vector<Key> keys;
  };
  const Key q{KeyForChar('q')};
  const std::vector<Case> cases = {
      {"an arrow key", "a\033", "[Bq", {{KeyForChar('a')}, {kKeyDown}, q}},
      {"a function key in a paste, which is pasted text",
       "\033[200~x\033O",
       "Pyz\033[201~q",
       {{KeyForChar('x')}, {KeyForChar('y')}, {KeyForChar('z')}, q}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pty pty(80, 25);
    int reports[2];
    int busy[2];
    ASSERT_EQ(pipe(reports), 0);
    ASSERT_EQ(pipe(busy), 0);
    const pid_t child = pty.Start([&] {
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("ESCDELAY");
      const auto machine = TerminalMachine::Open();
      for (bool first = true;; first = false) {
        const KeyCode key = machine->NextEvent().key;
        if (write(reports[1], &key, sizeof key) != sizeof key) _exit(2);
        // Busy until the test says the rest has come and some time has passed.
        char done = 0;
        if (first && read(busy[0], &done, 1) != 1) _exit(2);
        if (KeyChar(key) == 'q') _exit(0);
      }
    });
    close(reports[1]);
    close(busy[0]);
    fcntl(pty.Master(), F_SETFL, fcntl(pty.Master(), F_GETFL) | O_NONBLOCK);
    std::vector<Key> keys;
    Put(pty.Master(), c.first);
    TakeKeys(pty.Master(), reports[0], keys, 1);
    Put(pty.Master(), c.rest);
    // Longer than the Esc wait, 40 ms.
    poll(nullptr, 0, 200);
    Put(busy[1], "d");
    TakeKeys(pty.Master(), reports[0], keys, c.keys.size());
    EXPECT_EQ(keys, c.keys);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(reports[0]);
    close(busy[1]);
  }
}

// What the child sends until it has sent nothing for `quiet`, or has closed the terminal.
std::string ReadUntilQuiet(int master, std::chrono::milliseconds quiet) {
  std::string output;
  const auto end = Clock::now() + kWaitTime;
  while (Clock::now() < end) {
    pollfd ready{.fd = master, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, static_cast<int>(quiet.count())) <= 0) break;
    char bytes[4096];
    const ssize_t count = read(master, bytes, sizeof bytes);
    if (count <= 0) break;
    output.append(bytes, static_cast<std::size_t>(count));
  }
  return output;
}

// A continue that no stop of the program's own came before (kill -CONT, a debugger) sends
// nothing: the enter sequence again would save the user's Meta setting over the one saved at
// start. A suspend gives the terminal back and takes it again, even where the stop itself is
// discarded, as it is for a session leader.
TEST(TerminalMachine, TakesTheTerminalAgainOnlyAfterGivingItBack) {
  constexpr auto kQuiet = std::chrono::milliseconds(300);
  const struct {
    std::vector<int> signals;
    bool sends;
  } kCases[] = {
      {{SIGCONT}, false},
      {{SIGCONT, SIGCONT}, false},
      {{SIGTSTP}, true},
  };
  for (const auto& c : kCases) {
    Pty pty(80, 25);
    const pid_t child = pty.Start([] {
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      {
        const auto machine = TerminalMachine::Open();
        while (KeyChar(machine->NextEvent().key) != 'q') {
        }
      }
      _exit(0);
    });
    const std::string started = ReadUntilQuiet(pty.Master(), kQuiet);
    ASSERT_NE(started.find("\033[?1036s"), std::string::npos) << "not started";
    for (const int signal : c.signals)
      kill(child, signal);
    const std::string after = ReadUntilQuiet(pty.Master(), kQuiet);
    Put(pty.Master(), "q");
    ReadUntilQuiet(pty.Master(), kQuiet);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string_view name = strsignal(c.signals.front());
    if (c.sends) {
      EXPECT_NE(after.find("\033[?1036r"), std::string::npos) << name << ": given back";
      EXPECT_NE(after.find("\033[?1036s"), std::string::npos) << name << ": taken again";
    } else {
      EXPECT_EQ(after, "") << name;
    }
  }
}

// The program waits for the rest of an ESC, and its wait wakes late, as on a loaded machine
// (here it is stopped meanwhile): a key typed after the escape wait has passed comes with
// the late wake, in the same read, yet the quiet before it counts. The ESC is the Esc key,
// and the key comes after it, never Alt with it.
TEST(TerminalMachine, AReadThatWakesLateCountsTheQuietBeforeIt) {
  Pty pty(80, 25);
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = pty.Start([&] {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("ESCDELAY", "2000", 1);
    const auto machine = TerminalMachine::Open();
    for (;;) {
      const KeyCode key = machine->NextEvent().key;
      if (write(reports[1], &key, sizeof key) != sizeof key) _exit(2);
    }
  });
  close(reports[1]);
  fcntl(pty.Master(), F_SETFL, fcntl(pty.Master(), F_GETFL) | O_NONBLOCK);
  std::vector<Key> keys;
  Put(pty.Master(), "a");
  TakeKeys(pty.Master(), reports[0], keys, 1);  // the terminal is raw now
  Put(pty.Master(), "\033");
  const auto end = Clock::now() + kWaitTime;
  while (pty.UnreadInput() > 0 && Clock::now() < end)
    poll(nullptr, 0, 10);
  poll(nullptr, 0, 300);  // the program waits for the rest, up to 2 s
  kill(child, SIGSTOP);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  Put(pty.Master(), "3");
  poll(nullptr, 0, 2500);  // past the escape wait
  kill(child, SIGCONT);
  TakeKeys(pty.Master(), reports[0], keys, 3);
  EXPECT_EQ(keys, (std::vector<Key>{{KeyForChar('a')}, {kKeyEsc}, {KeyForChar('3')}}));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(reports[0]);
}

}  // namespace
}  // namespace ixen
