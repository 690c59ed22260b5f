// End to end: Ixen on a terminal that stops reading (a stalled ssh session). Once its output
// has filled the terminal, SIGTERM must still end it within a second, with 128+15, and the
// terminal must be given back: the main screen, the cursor shown, no mouse reports. Whether
// the last bytes find room in a full terminal is a matter of chance, so it is tried a number
// of times.
// Usage: stalled_terminal_test PATH-TO-ixen
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/support/pty.h"
#include "tests/support/vt_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTrials = 10;

// Reads what the program sends, onto the screen, until `text` has come or ten seconds have
// passed; or, with no text, until the program's side is closed.
bool ReadUntil(int master, ixen::VtScreen& screen, std::string_view text) {
  std::string seen;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while ((text.empty() || seen.find(text) == std::string::npos) && Clock::now() < end) {
    pollfd in{.fd = master, .events = POLLIN, .revents = 0};
    if (poll(&in, 1, 100) <= 0) continue;
    char bytes[4096];
    const ssize_t count = read(master, bytes, sizeof bytes);
    if (count < 0 && errno == EAGAIN) continue;
    if (count <= 0) return text.empty();
    screen.Feed(std::string_view(bytes, static_cast<std::size_t>(count)));
    seen.append(bytes, static_cast<std::size_t>(count));
  }
  return !text.empty() && seen.find(text) != std::string::npos;
}

// Types F4 and F5 in turn, each a page drawn anew, without reading anything, until the
// program takes no more keys for half a second: its output has nowhere to go.
bool Stall(int master) {
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  const std::string_view keys = "\033OS\033[15~";
  const auto end = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < end) {
    if (write(master, keys.data(), keys.size()) > 0) continue;
    pollfd out{.fd = master, .events = POLLOUT, .revents = 0};
    if (poll(&out, 1, 500) == 0) return true;
  }
  return false;
}

// One trial; empty if it went well, else what went wrong. `took` is how long the program
// took to end.
std::string Trial(const char* program, std::chrono::milliseconds& took) {
  ixen::Pty pty(80, 25);
  ixen::VtScreen screen(80, 25);
  const pid_t child = pty.Start([program] { ixen::ExecInTerminal({program}); });
  if (child < 0) return "cannot start the program";
  if (!ReadUntil(pty.Master(), screen, "Resonance")) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return "the program did not start";
  }
  if (!Stall(pty.Master())) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return "the program's output never filled the terminal";
  }
  const auto start = Clock::now();
  kill(child, SIGTERM);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0 && Clock::now() - start < std::chrono::seconds(5))
    poll(nullptr, 0, 10);
  took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  if (kill(child, SIGKILL) == 0) {
    waitpid(child, &status, 0);
    return "still running 5 s after SIGTERM";
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 128 + SIGTERM) {
    return "wait status " + std::to_string(status) + ", not an exit with 143";
  }
  if (took > std::chrono::seconds(1)) {
    return "ended " + std::to_string(took.count()) + " ms after SIGTERM";
  }
  if (!ReadUntil(pty.Master(), screen, "")) return "the terminal was not closed after the end";
  const ixen::VtModes back{};
  if (!(screen.Modes() == back)) {
    return "the terminal was left with the " + ixen::Described(screen.Modes());
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("FAIL: usage: stalled_terminal_test PATH-TO-ixen\n");
    return 1;
  }
  int failed = 0;
  std::chrono::milliseconds longest{0};
  for (int trial = 1; trial <= kTrials; ++trial) {
    std::chrono::milliseconds took{0};
    const std::string failure = Trial(argv[1], took);
    if (!failure.empty()) {
      std::printf("FAIL: trial %d of %d: %s\n", trial, kTrials, failure.c_str());
      ++failed;
    }
    longest = std::max(longest, took);
  }
  if (failed != 0) return 1;
  std::printf(
      "stalled terminal: %d trials, each ended at most %lld ms after SIGTERM with 143, "
      "the terminal given back\n",
      kTrials, static_cast<long long>(longest.count()));
  return 0;
}
