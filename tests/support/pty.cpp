/*
 * Opens a pseudo-terminal, forks programs onto its terminal side and reports on its state. The
 * constructor keeps the path of the terminal side, and the other methods open that path when they
 * need it. Start runs in both processes after the fork: the parent returns at once, while the
 * child wires up its descriptors and hands over to the callback, usually ExecInTerminal.
 */
#include "tests/support/pty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace ixen {

Pty::Pty(int width, int height) {
  // Close-on-exec keeps the master out of the programs started later; a copy there would hold it
  // open, and HangUp would not hang up the terminal.
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    // Taken before close, which may overwrite errno.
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
  for (int* fd : {&held_, &master_}) {
    // The -1 set afterwards makes a second call do nothing, as when the destructor follows an
    // explicit HangUp.
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

void Pty::HoldTerminal() {
  if (held_ < 0) held_ = open(terminalPath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (held_ < 0) throw std::runtime_error("cannot open " + terminalPath_);
}

std::size_t Pty::UnreadInput() const {
  // Asked of the terminal side, since on the master FIONREAD would count the program's output
  // instead.
  const int terminal = open(terminalPath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (terminal < 0) throw std::runtime_error("cannot open " + terminalPath_);
  int count = 0;
  const bool read = ioctl(terminal, FIONREAD, &count) == 0;
  close(terminal);
  if (!read) throw std::runtime_error("cannot count the input of " + terminalPath_);
  return static_cast<std::size_t>(count);
}

std::string Pty::Settings() const {
  const int fd = held_ >= 0 ? held_ : master_;
  termios modes{};
  winsize size{};
  if (tcgetattr(fd, &modes) != 0 || ioctl(fd, TIOCGWINSZ, &size) != 0) return "unreadable";
  std::ostringstream line;
  line << std::hex << modes.c_iflag << ':' << modes.c_oflag << ':' << modes.c_cflag << ':'
       << modes.c_lflag;
  for (const cc_t c : modes.c_cc)
    line << ':' << static_cast<unsigned>(c);
  line << std::dec << ' ' << size.ws_col << 'x' << size.ws_row;
  return line.str();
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
  // The three copies stay open; only the extra descriptor goes.
  if (terminal > STDERR_FILENO) close(terminal);
  child();
  // Not exit, which would run the parent's exit handlers and flush its copied stdio buffers a
  // second time.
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
