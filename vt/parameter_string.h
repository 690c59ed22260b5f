#pragma once

#include <string>
#include <string_view>

namespace ixen {

// A terminal's parameterised string in terminfo's notation ("\033[%i%p1%d;%p2%dH") with its
// two number parameters filled in, as the terminal description library does it: the stack,
// the arithmetic and logic, the variables and the %? %t %e %; conditions. Empty when the
// string is malformed or asks for a string parameter, which a terminal writer never passes.
std::string FormatParameters(std::string_view capability, int first, int second = 0);

}  // namespace ixen
