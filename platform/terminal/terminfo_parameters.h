#pragma once

#include <string>
#include <string_view>

namespace ixen {

// A parameterised terminfo string (cup, setaf, ...) with up to two numbers filled in, as
// terminfo's stack language says: %p1 %d %i %{n} %+ %? %t %e %; and the rest. It needs no
// terminal database, so the writer works the same where there is none (in a browser).
std::string ExpandParameters(std::string_view capability, int first, int second = 0);

}  // namespace ixen
