#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bench/frames.h"
#include "tests/support/pty.h"
#include "tests/support/vt_screen.h"

namespace ixen {

using Clock = std::chrono::steady_clock;

// A program run in a pseudo-terminal of its own, with everything it writes counted and
// followed on a terminal screen.
class PtySession {
 public:
  // Starts the program (argv[0] is its path) at the size, with TERM=xterm-256color and a
  // UTF-8 locale; throws std::runtime_error when it cannot.
  PtySession(const std::vector<std::string>& argv, int width, int height);
  // Ends the program if it still runs.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  Clock::time_point Started() const { return started_; }
  std::size_t BytesRead() const { return output_.size(); }
  // Everything the program has written.
  const std::string& Output() const { return output_; }
  const VtScreen& Screen() const { return screen_; }
  // The screen's rows as text.
  std::string Shown() const;

  // Reads until the screen shows the frame; throws std::runtime_error, with the first
  // difference, when it does not within the time.
  void WaitForFrame(const Frame& frame, std::chrono::milliseconds limit);
  // Reads until nothing has come for the quiet time.
  void Drain(std::chrono::milliseconds quiet);
  // Reads whatever comes for the whole time.
  void ReadFor(std::chrono::milliseconds time);
  void Send(std::string_view bytes);

  // CPU time of the program so far in nanoseconds, and its context switches.
  long long CpuNs() const;
  long long ContextSwitches() const;

  // Hangs up the terminal and waits for the program to end; its resource usage.
  rusage Finish();

 private:
  // Reads what is ready within the time; false when nothing came.
  bool ReadSome(std::chrono::milliseconds wait);

  Pty pty_;
  pid_t pid_ = -1;
  Clock::time_point started_;
  std::string output_;
  VtScreen screen_;
};

}  // namespace ixen
