#pragma once

#include <string>
#include <string_view>

namespace ixen {

// The text as a message shows it: control characters (C0, DEL and the C1 controls, which a
// terminal may act on) and bytes that are not UTF-8 are written as backslash and three octal
// digits ("\033"), and characters that show as nothing or as a plain space as "\u" and four
// hexadecimal digits ("\u200B"), so that whatever a value holds, the terminal that shows the
// message only shows it, and shows all of it.
std::string Escaped(std::string_view text);
// The escaped text between single quotes, for a message.
std::string Quoted(std::string_view text);

}  // namespace ixen
