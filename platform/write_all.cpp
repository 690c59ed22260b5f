/*
 * Sends bytes by repeating WriteStep, which shortens the caller's view as they go out, until none
 * are left or a step fails.
 */
#include "platform/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace ixen {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    if (!WriteStep(fd, bytes, -1)) return false;
  }
  return true;
}

bool WriteStep(int fd, std::string_view& bytes, int waitMs) {
  const ssize_t written = write(fd, bytes.data(), bytes.size());
  if (written > 0) {
    bytes.remove_prefix(static_cast<std::size_t>(written));
  } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    pollfd out{.fd = fd, .events = POLLOUT, .revents = 0};
    poll(&out, 1, waitMs);
  } else if (written == 0 || errno != EINTR) {
    // A write of 0 bytes counts as failure, or WriteAll could loop forever; EINTR leaves the bytes
    // for the next step.
    return false;
  }
  return true;
}

}  // namespace ixen
