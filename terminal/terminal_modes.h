#pragma once

#include <termios.h>

#include "platform/key_codes.h"

namespace ixen {

// No echo, no line editing, no signal, flow-control or CR translation on standard input:
// every key arrives.
void UseRawInput();

// Whether standard input no longer reads raw: someone else set its modes while the program
// was stopped without its knowledge (SIGSTOP).
bool RawInputLost();

// The key the terminal's suspend character (VSUSP, Ctrl+Z as a rule) makes in these modes,
// where they make the character send SIGTSTP and no other key shares it; 0 otherwise.
KeyCode SuspendKey(const termios& modes);

}  // namespace ixen
