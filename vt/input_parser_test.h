#pragma once

#include <chrono>

#include "vt/input_parser.h"

namespace ixen {

// For the tests and fuzzers, whose input ends and comes with no clock: the input gone quiet
// for good, so that everything unfinished ends as after any quiet time.
inline void Timeout(InputParser& parser) {
  parser.Quiet(std::chrono::milliseconds::max());
}

// Whether an unfinished sequence waits for a quiet time, and so whether Timeout would decide
// something.
inline bool Waiting(const InputParser& parser) {
  return parser.Deadline().has_value();
}

}  // namespace ixen
