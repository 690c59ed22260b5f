#pragma once

#include <string>

namespace ixen {

// The Linux console's bell sounds at a set pitch for a set time when rung. A tone starts as
// the longest ring the console allows and is cut short by ringing at pitch 0, after which
// the console's own pitch and duration come back.
std::string LinuxConsoleToneOn(unsigned hertz);
std::string LinuxConsoleToneOff();

}  // namespace ixen
