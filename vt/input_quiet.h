#pragma once

#include <chrono>
#include <string_view>

#include "vt/input_parser.h"

namespace ixen {

// How long a back end's input has been quiet, as far as the program can tell, for the input
// parser to decide what it holds unfinished: since the program began to wait after its last
// read, so that the time it spent on what it read counts as no pause. Bytes that were already
// there when a wait began came with the last ones.
class InputQuiet {
 public:
  using Clock = std::chrono::steady_clock;

  // The program begins to wait for input: how long it may wait before the parser has
  // something to decide (-1: however long it takes).
  int StartWait(const InputParser& parser, Clock::time_point now = Clock::now());
  // Bytes came: the quiet before them counts, however late the wait for them woke, and then
  // the parser takes them.
  void Feed(InputParser& parser, std::string_view bytes, Clock::time_point now = Clock::now());
  // The wait ended with nothing read: the parser learns how long the input has been quiet.
  void NothingRead(InputParser& parser, Clock::time_point now = Clock::now()) const;

 private:
  std::chrono::milliseconds Idle(Clock::time_point now) const;

  Clock::time_point since_;
  bool readSinceWait_ = false;
};

}  // namespace ixen
