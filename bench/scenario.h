#pragma once

#include <string>
#include <vector>

#include "bench/frames.h"
#include "platform/machine.h"

namespace ixen {

// One step of the measured session: the input as the program's machine receives it, and the
// same input as bytes a terminal sends.
struct Step {
  std::string name;
  std::vector<InputEvent> events;
  std::string terminalBytes;
};

// After the first frame: open the Ohms Law box, close it with a click on the desktop, show
// the Ohm's law page, open the box again, choose Find Voltage, type one digit at its prompt.
const std::vector<Step>& SessionSteps();

// The program's first frame and the frame after each step, as the in-memory machine shows
// them when the program next waits for input.
std::vector<Frame> RecordSessionFrames();

}  // namespace ixen
