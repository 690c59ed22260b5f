#include "terminal/linux_console.h"

namespace ixen {
namespace {

// Durations of 2000 ms and more turn the bell off altogether.
constexpr unsigned kLongestRingMs = 1999;

std::string BellSetting(int setting, unsigned value) {
  return "\033[" + std::to_string(setting) + ";" + std::to_string(value) + "]";
}

}  // namespace

std::string LinuxConsoleToneOn(unsigned hertz) {
  return BellSetting(10, hertz) + BellSetting(11, kLongestRingMs) + "\a";
}

std::string LinuxConsoleToneOff() {
  return BellSetting(10, 0) + "\a\033[10]\033[11]";
}

}  // namespace ixen
