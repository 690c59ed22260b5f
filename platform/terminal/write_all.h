#pragma once

#include <string_view>

namespace ixen {

// Writes every byte to the descriptor: a write cut short goes on with the rest, one that a
// signal interrupts is tried again, and a descriptor in non-blocking mode (another program
// may have left the terminal so) is waited on until it takes more. Returns false when the
// descriptor fails for good; what went out before then is all there is.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace ixen
