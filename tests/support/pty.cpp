#include "tests/support/pty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace ixen {

Pty::Pty(int width, int height) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    const std::string why = std::strerror(errno);
    if (master_ >= 0) close(master_);
    throw std::runtime_error("cannot open a pseudo-terminal: " + why);
  }
  terminalPath_ = ptsname(master_);
  const winsize size{.ws_row = static_cast<unsigned short>(height),
                     .ws_col = static_cast<unsigned short>(width),
                     .ws_xpixel = 0,
                     .ws_ypixel = 0};
  ioctl(master_, TIOCSWINSZ, &size);
}

Pty::~Pty() {
  HangUp();
}

void Pty::HangUp() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

pid_t Pty::Start(const std::function<void()>& child) const {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The first terminal a session leader opens becomes its controlling terminal.
  setsid();
  const int terminal = open(terminalPath_.c_str(), O_RDWR);
  if (terminal < 0) _exit(127);
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    dup2(terminal, fd);
  if (terminal > STDERR_FILENO) close(terminal);
  child();
  _exit(127);
}

void ExecInTerminal(const std::vector<std::string>& argv) {
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("NO_COLOR");
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace ixen
