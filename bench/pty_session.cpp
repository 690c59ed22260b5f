/*
 * Drives a program through a pseudo-terminal and follows what it draws. WaitForFrame, Drain and
 * ReadFor all read through ReadSome, which appends the same bytes to the output log and to the
 * emulated screen, so the two stay in step. The /proc counters exist only until the child is
 * reaped, so read them before Finish.
 */
#include "bench/pty_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/frame_match.h"

namespace ixen {
namespace {

long long StatusField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long long value = 0;
  while (status >> key) {
    // The colon makes the match exact, and a field that is not found counts as 0.
    if (key == name + ":" && status >> value) return value;
  }
  return 0;
}

}  // namespace

std::string PtySession::Shown() const {
  std::string text;
  for (int y = 0; y < screen_.Height(); ++y)
    text += screen_.Text(y) + "\n";
  return text;
}

PtySession::PtySession(const std::vector<std::string>& argv, int width, int height)
    : pty_(width, height), screen_(width, height) {
  // Taken before the fork, so times measured from here include the launch.
  started_ = Clock::now();
  pid_ = pty_.Start([&argv] { ExecInTerminal(argv); });
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
}

PtySession::~PtySession() {
  if (pid_ > 0) Finish();
}

bool PtySession::ReadSome(std::chrono::milliseconds wait) {
  pollfd output{.fd = pty_.Master(), .events = POLLIN, .revents = 0};
  if (poll(&output, 1, static_cast<int>(wait.count())) <= 0) return false;
  std::array<char, 65536> bytes{};
  const ssize_t count = read(pty_.Master(), bytes.data(), bytes.size());
  // On Linux a read from the master fails once the program's side is closed, so an error means the
  // end just as 0 does.
  if (count <= 0) throw std::runtime_error("the program ended; the screen shows:\n" + Shown());
  const std::string_view fresh(bytes.data(), static_cast<std::size_t>(count));
  output_ += fresh;
  screen_.Feed(fresh);
  return true;
}

void PtySession::WaitForFrame(const Frame& frame, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  std::string difference = FrameDifference(screen_, frame);
  while (!difference.empty()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Less than a millisecond left truncates to 0 and ends the wait here; a negative timeout would
    // make poll block without limit.
    if (left.count() <= 0)
      throw std::runtime_error("screen never complete; " + difference + "; it shows:\n" + Shown());
    if (ReadSome(left)) difference = FrameDifference(screen_, frame);
  }
}

void PtySession::Drain(std::chrono::milliseconds quiet) {
  // Each arrival restarts the quiet time, so there is no overall limit.
  while (ReadSome(quiet)) {
  }
}

void PtySession::ReadFor(std::chrono::milliseconds time) {
  const Clock::time_point end = Clock::now() + time;
  for (auto left = time; left.count() > 0;
       left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now())) {
    ReadSome(left);
  }
}

void PtySession::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(pty_.Master(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("cannot write to the terminal");
    // A terminal may accept only part of the bytes; the rest goes out in the next round.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

long long PtySession::CpuNs() const {
  std::ifstream schedstat("/proc/" + std::to_string(pid_) + "/schedstat");
  long long ns = 0;
  // The first field of schedstat is the time spent on the CPU.
  schedstat >> ns;
  return ns;
}

long long PtySession::ContextSwitches() const {
  return StatusField(pid_, "voluntary_ctxt_switches") +
         StatusField(pid_, "nonvoluntary_ctxt_switches");
}

rusage PtySession::Finish() {
  pty_.HangUp();
  rusage usage{};
  int status = 0;
  for (int tries = 0; wait4(pid_, &status, WNOHANG, &usage) == 0; ++tries) {
    // After 200 sleeps of 10 ms, about two seconds, the program is killed once; the loop goes on
    // so that it is still reaped.
    if (tries == 200) kill(pid_, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Keeps the destructor from finishing a second time.
  pid_ = -1;
  return usage;
}

}  // namespace ixen
