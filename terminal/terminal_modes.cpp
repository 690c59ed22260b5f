/*
 * Changes and checks the modes of standard input, while SuspendKey works on modes passed to it,
 * which must predate UseRawInput because that clears ISIG.
 */
#include "terminal/terminal_modes.h"

#include <unistd.h>

#include "vt/key_strings.h"

namespace ixen {

void UseRawInput() {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // A blocking read waits for at least one byte, with no timer.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

bool RawInputLost() {
  termios modes{};
  return tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & (ICANON | ECHO)) != 0;
}

KeyCode SuspendKey(const termios& modes) {
  const cc_t suspend = modes.c_cc[VSUSP];
  if ((modes.c_lflag & ISIG) == 0 || suspend == _POSIX_VDISABLE || suspend >= 0x20 ||
      suspend == '\033') {
    return 0;
  }
  const KeyCode key = ControlKey(suspend);
  // 0x0D, for one, comes out as kKeyEnter, and Enter must not suspend.
  const bool shared = key == kKeyEnter || key == kKeyBackspace || key == kKeyTab;
  return shared ? 0 : key;
}

}  // namespace ixen
