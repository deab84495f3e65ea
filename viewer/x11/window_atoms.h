#pragma once

#include <X11/Xlib.h>

namespace zuk {

// The atoms that the window's properties and the window manager's messages
// to it are named by: the one list of them, for the window that sets the
// properties and the event pump that answers the messages.
struct WindowAtoms {
  Atom wmProtocols = None;     // the window manager's messages
  Atom wmDeleteWindow = None;  // a close request
  Atom netWmPing = None;       // a ping, answered by sending it back
  Atom netWmName = None;       // the title in UTF-8
  Atom utf8String = None;      // its type
  Atom motifWmHints = None;    // decorations and functions
  Atom netWmIcon = None;       // the icon's pictures
  Atom netWmPid = None;        // the process that runs the window
};

// All of them, interned together in one round trip to the server.
WindowAtoms internWindowAtoms(Display* display);

}  // namespace zuk
