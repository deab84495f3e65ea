#pragma once

#include "window_description.h"
#include "x11_platform.h"

namespace zuk {

// Starts the viewer's window on the X server that DISPLAY names: decodes
// the frames while it connects, then builds the window, not yet shown, and
// what shows the frames in it. Throws StartupError, in one line, when there
// is no display, a frame cannot be decoded or the screen cannot show the
// frames; or what the C++ run-time throws (no memory, no thread). Whatever
// it made by then is freed, and no window of it exists.
X11Platform startX11Platform(const WindowDescription& description);

}  // namespace zuk
