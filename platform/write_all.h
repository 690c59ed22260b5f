#pragma once

#include <string_view>

namespace ixen {

// Writes every byte to the descriptor: a write cut short goes on with the rest, one that a
// signal interrupts is tried again, and a descriptor in non-blocking mode (another program
// may have left the terminal so) is waited on until it takes more. Returns false when the
// descriptor fails for good; what went out before then is all there is.
bool WriteAll(int fd, std::string_view bytes);

// One step of the above: a write, whose bytes leave the front of `bytes`, or, when the
// descriptor has no room, a wait of up to `waitMs` (-1: however long it takes) for some.
// Returns false when the descriptor fails for good. It makes only async-signal-safe calls,
// so that a signal handler can write with it, bounding the steps itself.
bool WriteStep(int fd, std::string_view& bytes, int waitMs);

}  // namespace ixen
