/*
 * Finds a viewable X window whose title begins with a given prefix by a depth-first walk of the
 * window tree from the root. waitForWindow repeats the whole walk every 10 ms until one matches,
 * and throws once the time limit passes. Unmapped windows and windows without a name are skipped
 * but their children are still searched.
 */
#include "window_finder.h"

#include <X11/Xutil.h>

#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// A matching window is returned before its children are searched, and the walk stops at the first
// match; both the fetched name and the child list are freed with XFree.
std::optional<Window> findWindow(Display* display, Window window, const std::string& titleStart) {
  XWindowAttributes attributes{};
  char* name = nullptr;
  if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
      XFetchName(display, window, &name) && name != nullptr) {
    const bool found = std::string(name).starts_with(titleStart);
    XFree(name);
    if (found) {
      return window;
    }
  }
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<Window> found;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) {
      found = findWindow(display, children[i], titleStart);
    }
    if (children != nullptr) {
      XFree(children);
    }
  }
  return found;
}

}  // namespace

Window waitForWindow(Display* display, const std::string& titleStart, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const auto window = findWindow(display, DefaultRootWindow(display), titleStart)) {
      return *window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw std::runtime_error("no window titled \"" + titleStart + "...\" showed up");
}
