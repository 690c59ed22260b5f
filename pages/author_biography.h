#pragma once

#include <array>
#include <string_view>

namespace ixen {

// The author page's biography: lines 1 to 9 are ended, line 10 is not, so the page closes
// with the cursor right after it.
inline constexpr std::array<std::string_view, 10> kAuthorBiography = {
    "  Ardlemy Vrel is an electronics technician and teacher who has spent",
    "  many years repairing, testing and designing circuits.  He wrote    ",
    "  Ixen to spare himself, his colleagues and his students the sums    ",
    "  done by hand over and over again, and he hopes it saves you time.  ",
    "  Questions about the program and suggestions for new equations are  ",
    "  always welcome, and the author reads each one with care.  The file",
    "  IXEN.DOC tells more about the program, the equations it solves, its",
    "  menus and keys, and how to send the author your questions and      ",
    "  ideas.  Until the next version, happy calculating, and             ",
    "  many thanks for choosing Ixen. ",
};

}  // namespace ixen
