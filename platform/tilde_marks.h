#pragma once

#include <string>
#include <string_view>

namespace ixen {

// Menu and status texts mark their hot letter or key label between two tildes: "~O~hms Law".

// The text as shown, without tildes.
std::string VisibleText(std::string_view text);
// The hot letter in lower case, or 0 when the text has none.
char HotLetter(std::string_view text);

}  // namespace ixen
