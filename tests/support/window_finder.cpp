/*
 * Searches the X window tree depth first for a viewable window with a given name. It repeats that
 * search until a match appears, the owning process ends, or a deadline passes.
 */
#include "window_finder.h"

#include <X11/Xutil.h>

#include <thread>

namespace zuk {

namespace {

// A window is tested before its children. A window that is unviewable or unnamed is still searched
// below, and the first match in XQueryTree's child order wins. Names and child lists are freed
// with XFree.
std::optional<Window> findWindow(Display* display, Window window, const std::string& title) {
  XWindowAttributes attributes{};
  char* name = nullptr;
  if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
      XFetchName(display, window, &name) && name != nullptr) {
    const bool found = title == name;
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
      found = findWindow(display, children[i], title);
    }
    if (children != nullptr) {
      XFree(children);
    }
  }
  return found;
}

}  // namespace

std::optional<Window> waitForWindow(Display* display, const std::string& title, ChildProcess& owner,
                                    std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // owner.running() reaps the owner once it has ended, which ends the wait early. Each pass
  // searches the whole tree again, 10 ms apart.
  while (std::chrono::steady_clock::now() < deadline && owner.running()) {
    if (const auto window = findWindow(display, DefaultRootWindow(display), title)) {
      return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

}  // namespace zuk
