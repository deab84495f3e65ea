#pragma once

#include <X11/Xlib.h>

#include "window_placement.h"

namespace zuk {

// The area of `screen` that the window opens on (chooseOpeningArea): the
// monitors as RandR 1.5 lists them and the pointer's place, read in two
// round trips after the extension's version. A server without RandR 1.5
// gives the whole screen.
ScreenArea readOpeningArea(Display* display, int screen);

}  // namespace zuk
