// End to end: Ixen on a terminal that stops reading (a stalled ssh session). Once its output
// has filled the terminal, SIGTERM must still end it within a second, with 128+15.
// Usage: stalled_terminal_test PATH-TO-ixen
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

int Fail(const std::string& why) {
  std::printf("FAIL: %s\n", why.c_str());
  return 1;
}

// The program on the slave side of a new 80x25 pty, as its controlling terminal.
pid_t Start(const char* program, int& master) {
  master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
  ioctl(master, TIOCSWINSZ, &size);
  const std::string slave = ptsname(master);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int terminal = open(slave.c_str(), O_RDWR);
    for (int fd = 0; fd < 3; ++fd)
      dup2(terminal, fd);
    close(master);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Reads what the program sends until `text` has come, for up to ten seconds.
bool ReadUntil(int master, std::string_view text) {
  std::string seen;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (seen.find(text) == std::string::npos && Clock::now() < end) {
    pollfd in{.fd = master, .events = POLLIN, .revents = 0};
    if (poll(&in, 1, 100) <= 0) continue;
    char bytes[4096];
    const ssize_t count = read(master, bytes, sizeof bytes);
    if (count <= 0) return false;
    seen.append(bytes, static_cast<std::size_t>(count));
  }
  return seen.find(text) != std::string::npos;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: stalled_terminal_test PATH-TO-ixen");
  int master = -1;
  const pid_t child = Start(argv[1], master);
  if (child < 0) return Fail("cannot start the program on a pty");
  if (!ReadUntil(master, "Resonance")) {
    kill(child, SIGKILL);
    return Fail("the program did not start");
  }
  if (!Stall(master)) {
    kill(child, SIGKILL);
    return Fail("the program's output never filled the terminal");
  }
  const auto start = Clock::now();
  kill(child, SIGTERM);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0 && Clock::now() - start < std::chrono::seconds(5))
    poll(nullptr, 0, 10);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  if (kill(child, SIGKILL) == 0) {
    waitpid(child, &status, 0);
    return Fail("still running 5 s after SIGTERM");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 128 + SIGTERM) {
    return Fail("wait status " + std::to_string(status) + ", not an exit with 143");
  }
  if (took > std::chrono::seconds(1)) {
    return Fail("ended " + std::to_string(took.count()) + " ms after SIGTERM");
  }
  std::printf("stalled terminal: ended %lld ms after SIGTERM with 143\n",
              static_cast<long long>(took.count()));
  return 0;
}
