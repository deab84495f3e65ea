/*
 * Starts Xvfb on a display number that it chooses itself and learns that number. The write end of
 * a pipe is passed to Xvfb with -displayfd and kept open across exec; Xvfb writes the number and a
 * newline there once it accepts connections, and the parent reads it back as ":N". The
 * SpawnedProcess owns the server's lifetime.
 */
#include "xvfb_server.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int kStartLimitMs = 20000;

// Reads the display number that Xvfb writes once it accepts connections.
std::string readDisplayNumber(int fd) {
  // Reads until a newline arrives, waiting at most 20 s for each chunk; a timeout or poll error
  // throws, and a read of 0 means every writer closed the pipe.
  std::string text;
  while (text.find('\n') == std::string::npos) {
    pollfd request{fd, POLLIN, 0};
    char buffer[32];
    if (poll(&request, 1, kStartLimitMs) <= 0) {
      throw std::runtime_error("Xvfb did not report its display in time");
    }
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) {
      throw std::runtime_error("Xvfb ended before reporting its display");
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  // Turns "5\n" into ":5"; anything after the newline is ignored.
  std::string display = ":";
  display.append(text, 0, text.find('\n'));
  return display;
}

}  // namespace

XvfbServer::XvfbServer(const std::string& program) {
  int fds[2];
  if (pipe(fds) != 0) {
    throw std::runtime_error("cannot make a pipe for Xvfb");
  }
  server_ = std::make_unique<SpawnedProcess>(
      std::vector<std::string>{program, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"},
      std::vector<std::string>{}, std::string{}, fds[1]);
  // Only Xvfb holds the write end after this, so if it exits before writing, read() sees end of
  // file instead of blocking.
  close(fds[1]);
  try {
    display_ = readDisplayNumber(fds[0]);
  } catch (...) {
    close(fds[0]);
    throw;
  }
  close(fds[0]);
}
