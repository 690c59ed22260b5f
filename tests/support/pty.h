#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ixen {

// A pseudo-terminal for a test or a benchmark, so that nothing it runs ever meets the terminal
// the test was started from. The program gets the terminal side; the caller keeps the other
// side (the master) and reads what the program writes there.
class Pty {
 public:
  // A new terminal of the size, in the modes a new terminal has; throws std::runtime_error.
  Pty(int width, int height);
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  int Master() const { return master_; }
  // Closes the master side: the program's terminal hangs up.
  void HangUp();

  // Keeps the terminal side open here too: its modes outlast the program then, since the
  // kernel resets them when the last program that has it open ends. The master side reads
  // no end of the program's output then.
  void HoldTerminal();
  // How many of the bytes written to the master the program has not read yet (in raw mode).
  std::size_t UnreadInput() const;
  // The terminal's modes and window size as one line (the modes as `stty -g` writes them),
  // to compare and to show.
  std::string Settings() const;

  // Forks a child in a session of its own, with the terminal as its controlling terminal and
  // its standard input, output and error; the child runs `child`, which should exec or _exit
  // (it exits with 127 if `child` returns). Returns the child's id, or -1.
  pid_t Start(const std::function<void()>& child) const;

 private:
  int master_ = -1;
  int held_ = -1;
  std::string terminalPath_;
};

// In a child of Pty::Start: runs the program (argv[0] is its path) as in a common terminal,
// TERM=xterm-256color in a UTF-8 locale, with colours; exits with 127 if it cannot.
[[noreturn]] void ExecInTerminal(const std::vector<std::string>& argv);

}  // namespace ixen
