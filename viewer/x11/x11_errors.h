#pragma once

#include <X11/Xlib.h>

namespace zuk {

// Makes every X protocol error, and the loss of the connection to the X
// server, a run-time error that ends the program through die(). Also keeps
// a write to a server that went away from killing the process silently with
// SIGPIPE.
void installFatalXErrorHandlers();

// Catches the X protocol errors of the requests made while it lives, for
// the few calls that may fail without the program being at fault (the focus
// of a window that the window manager unmapped meanwhile, a shared-memory
// segment that a remote server cannot attach). Syncs on entry and on leaving,
// so it sees exactly those requests' errors.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Syncs and tells whether any of the trapped requests failed.
  bool failed();

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

}  // namespace zuk
