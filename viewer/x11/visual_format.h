#pragma once

#include <X11/Xlib.h>

#include "pixel_format.h"

// The pixel format of images for `visual` of `depth` on `display`. Throws
// StartupError, in one line, for a visual the frames cannot be shown on
// faithfully: one that is not true colour (a colour map or grey levels), or
// whose pixels take no whole number of bytes.
PixelFormat visualFormat(Display* display, const Visual* visual, int depth);
