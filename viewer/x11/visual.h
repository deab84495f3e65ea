#pragma once

#include <X11/Xlib.h>

#include "pixel_format.h"

namespace zuk {

// A visual of the screen and its depth.
struct VisualChoice {
  Visual* visual;
  int depth;
};

// The visual to show the frames with: the screen's default one when it is
// true colour; else a true-colour one that the screen offers beside it (a
// screen whose default is DirectColor, say); else the default one, which
// visualFormat then refuses.
VisualChoice chooseVisual(Display* display, int screen);

// The pixel format of images for `visual` of `depth` on `display`. Throws
// StartupError, in one line, for a visual the frames cannot be shown on
// faithfully: one that is not true colour (a colour map or grey levels), or
// whose pixels take no whole number of bytes.
PixelFormat visualFormat(Display* display, const Visual* visual, int depth);

}  // namespace zuk
