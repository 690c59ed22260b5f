// Runs a test program from a terminal, as `make test` typed in a terminal does, and fails when
// the program leaves that terminal otherwise than it found it: its modes (as `stty -g` shows
// them) or its window size. The terminal is a pty made here, the program's standard input,
// output and error and its controlling terminal, so the check needs no terminal of its own
// and works in CI too. The program's own exit status is passed on.
// Usage: terminal_left_alone PROGRAM [ARGUMENT...]
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/support/pty.h"

namespace {

// Of what the program wrote, the end is kept, to be shown if it fails.
constexpr std::size_t kOutputKept = 16384;

// Reads what the program writes until it has ended; its wait status.
int Follow(const ixen::Pty& pty, pid_t child, std::string& output) {
  int status = 0;
  for (;;) {
    pollfd in{.fd = pty.Master(), .events = POLLIN, .revents = 0};
    if (poll(&in, 1, 100) > 0) {
      char bytes[4096];
      const ssize_t count = read(pty.Master(), bytes, sizeof bytes);
      if (count > 0) output.append(bytes, static_cast<std::size_t>(count));
      if (output.size() > 2 * kOutputKept) output.erase(0, output.size() - kOutputKept);
    } else if (waitpid(child, &status, WNOHANG) == child) {
      return status;
    }
  }
}

// The output as text for a log: escape sequences made visible.
std::string Shown(std::string_view output) {
  if (output.size() > kOutputKept) output.remove_prefix(output.size() - kOutputKept);
  std::string shown;
  for (const char c : output) {
    if (c == '\033') {
      shown += "^[";
    } else if (c != '\r') {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: terminal_left_alone PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  ixen::Pty pty(97, 31);
  pty.HoldTerminal();
  const std::string before = pty.Settings();
  const pid_t child = pty.Start([argv] { execvp(argv[1], argv + 1); });
  if (child < 0) {
    std::printf("FAIL: cannot start %s\n", argv[1]);
    return 1;
  }
  std::string output;
  const int status = Follow(pty, child, output);
  const std::string after = pty.Settings();
  const bool exited = WIFEXITED(status);
  const bool leftAlone = after == before;
  if (!leftAlone || !exited || WEXITSTATUS(status) != 0) {
    std::printf("%s\n", Shown(output).c_str());
  }
  if (!exited) {
    std::printf("FAIL: %s ended by signal %d\n", argv[1], WTERMSIG(status));
    return 1;
  }
  if (!leftAlone) {
    std::printf("FAIL: %s changed the terminal it was started from\n  before: %s\n  after:  %s\n",
                argv[1], before.c_str(), after.c_str());
    return 1;
  }
  std::printf("%s left the terminal as it found it: %s\n", argv[1], after.c_str());
  return WEXITSTATUS(status);
}
