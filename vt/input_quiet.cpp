/*
 * Turns clock readings into the quiet times InputParser decides by, counted from the first wait
 * after a read, not from the read itself.
 */
#include "vt/input_quiet.h"

#include <algorithm>
#include <utility>

namespace ixen {

int InputQuiet::StartWait(const InputParser& parser, Clock::time_point now) {
  if (std::exchange(readSinceWait_, false)) since_ = now;
  const auto deadline = parser.Deadline();
  if (!deadline) return -1;
  // Clamped to 0, since -1 tells the caller to wait without limit.
  return static_cast<int>(std::max(*deadline - Idle(now), std::chrono::milliseconds(0)).count());
}

void InputQuiet::Feed(InputParser& parser, std::string_view bytes, Clock::time_point now) {
  parser.Quiet(Idle(now));
  readSinceWait_ = true;
  parser.Feed(bytes);
}

void InputQuiet::NothingRead(InputParser& parser, Clock::time_point now) const {
  parser.Quiet(Idle(now));
}

std::chrono::milliseconds InputQuiet::Idle(Clock::time_point now) const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(now - since_);
}

}  // namespace ixen
