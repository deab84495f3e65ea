#pragma once

#include <X11/Xlib.h>

#include "xsettings_parser.h"

namespace zuk {

// The desktop's double-click setting where a settings manager publishes one
// (XSETTINGS); otherwise, or for what it leaves out, the default.
DoubleClick readDoubleClickSettings(Display* display, int screen);

}  // namespace zuk
