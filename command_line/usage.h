#pragma once

#include <string>
#include <string_view>

namespace ixen {

// The line that follows a message about a wrong use.
inline constexpr std::string_view kUsageLine =
    "Usage: ixen [-t] [-s|-e] CALCULATION VALUE...  or  ixen [-t] [-s|-e] -b [FILE]\n";

// What --help shows: the ways to start Ixen, its keys, the calculations with what each asks
// for, how values are written, the options and the exit statuses.
std::string UsageText();
// What --version shows.
std::string VersionText();

}  // namespace ixen
