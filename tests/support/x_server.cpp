/*
 * Starts Xvfb as a ChildProcess and learns its display through a pipe passed with -displayfd, then
 * can start openbox and wait until it manages the screen. The pipe's write end is the one extra
 * descriptor the child keeps. The parent closes its own copy right after the start, so a server
 * that dies gives end-of-file instead of a hang. startWindowManager relies on display_, which the
 * constructor sets.
 */
#include "x_server.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace zuk {

namespace {

constexpr const char* kXvfb = ZUK_XVFB_PROGRAM;
// Generous: the server may share a slow machine with many others.
constexpr std::chrono::seconds kStartLimit{20};

// Reads the display number that Xvfb writes once it accepts connections.
std::string readDisplayNumber(int fd) {
  // Reads until a newline arrives; each poll gets only the time left, so the whole wait stays
  // within kStartLimit. A report of "3\n" becomes ":3".
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd request{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&request, 1, static_cast<int>(left.count())) <= 0) {
      throw std::runtime_error("Xvfb did not report its display in time");
    }
    char buffer[32];
    // A read of 0 means every write end has closed, because the parent's copy was already closed
    // after the start.
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) {
      throw std::runtime_error("Xvfb ended before reporting its display");
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  std::string display = ":";
  display.append(text, 0, text.find('\n'));
  return display;
}

// If XQueryTree fails, parent stays None.
Window parentOf(Display* display, Window window) {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, window, &root, &parent, &children, &count);
  if (children != nullptr) {
    XFree(children);
  }
  return parent;
}

}  // namespace

XServer::XServer(int depth, const std::vector<std::string>& extraArguments, ScreenSize size,
                 const std::vector<std::string>& launcher) {
  // The pipe ends are opened without close-on-exec, so the child inherits fds[1]; passing it as
  // keepFd spares it from closeInheritedDescriptors.
  int fds[2];
  if (pipe(fds) != 0) {
    throw std::runtime_error("cannot make a pipe for Xvfb");
  }
  const std::string screen =
      std::to_string(size.width) + "x" + std::to_string(size.height) + "x" + std::to_string(depth);
  std::vector<std::string> argv = launcher;
  argv.insert(argv.end(),
              {kXvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
  argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
  try {
    server_ = std::make_unique<ChildProcess>(argv, std::vector<std::string>{}, fds[1]);
  } catch (...) {
    // If the server cannot be started, both pipe ends are closed before the exception goes on.
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  close(fds[1]);
  try {
    display_ = readDisplayNumber(fds[0]);
  } catch (...) {
    close(fds[0]);
    throw;
  }
  close(fds[0]);
}

void XServer::startWindowManager(const std::string& openbox) {
  // "SESSION_MANAGER" has no '=', so it removes that variable from openbox's environment.
  windowManager_ = std::make_unique<ChildProcess>(std::vector<std::string>{openbox, "--sm-disable"},
                                                  std::vector<std::string>{"DISPLAY=" + display_, "SESSION_MANAGER"});
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) {
    throw std::runtime_error("cannot connect to " + display_);
  }
  // NOTE: openbox owns WM_S0 before it handles map requests; a window
  // mapped in between would stay unmapped. The screen is managed once a
  // probe window gets reparented into a frame.
  const Window root = DefaultRootWindow(display);
  const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  // The probe's parent stops being the root once openbox reparents it into a frame.
  while (parentOf(display, probe) == root) {
    // windowManager_ stays set after this throw, so openbox is still killed when the XServer is
    // destroyed.
    if (std::chrono::steady_clock::now() >= deadline || !windowManager_->running()) {
      XCloseDisplay(display);
      throw std::runtime_error("openbox did not manage the screen: " + windowManager_->standardError());
    }
    XMapWindow(display, probe);  // again: an early request may have been lost
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  XCloseDisplay(display);
}

}  // namespace zuk
