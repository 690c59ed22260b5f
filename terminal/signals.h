#pragma once

#include <termios.h>

#include <string>

namespace ixen {

// The signals a terminal program meets, handled so that the user's terminal always comes
// back clean. While the terminal is taken:
// - every signal whose default action ends the process (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
//   SIGUSR1, SIGALRM, SIGXCPU, the real-time signals and the others) gives it back and ends
//   the process with 128 plus the signal number;
// - SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV and SIGSYS give it back, then the
//   signal acts as it would have;
// - SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT and SIGWINCH only leave a notice on a pipe, to be
//   acted on in normal context, since giving the terminal back and taking it again is more
//   than a handler may do; but SIGTTIN and SIGTTOU stop the process at once, as they always
//   did, when it is in the background (the kernel's answer to a read or a change of modes
//   there) or has given the terminal back.
// Giving it back first drops the output the terminal has not read, so that the leave bytes
// find room even in a terminal that has stopped reading; and it never waits long for one
// that nobody reads: the process ends within half a second.
// A signal that was ignored at start (SIGWINCH and SIGCONT aside) stays ignored.
// One guard at a time; it puts the earlier handlers back when destroyed.
class SignalGuard {
 public:
  struct Notices {
    int suspend = 0;       // SIGTSTP, SIGTTIN or SIGTTOU: give the terminal back, then Stop(it)
    bool resumed = false;  // SIGCONT: continued after a stop
    bool resized = false;  // SIGWINCH
  };

  // `leave` is what gives the terminal back.
  explicit SignalGuard(const std::string& leave);
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // The terminal is in the program's hands from now on; a handler gives it back by writing
  // `leave` to standard output and restoring these modes on standard input.
  void Taken(const termios& shellModes);
  // The terminal has been given back; the handlers leave it alone.
  void GivenBack();
  // From now on a handler gives the terminal back by writing `leave`.
  void SetLeave(const std::string& leave);

  // Readable while notices wait.
  int NoticeFd() const;
  // The notices that came since the last call.
  Notices TakeNotices();

  // Stops the process as the signal's default action would; returns once it is continued.
  static void Stop(int signal);
};

}  // namespace ixen
