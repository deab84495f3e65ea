#pragma once

#include <X11/Xlib.h>

struct VisualChoice {
  Visual* visual;
  int depth;
};

// The visual to show the frames with: the screen's default one when it is
// true colour; else a true-colour one that the screen offers beside it (a
// screen whose default is DirectColor, say); else the default one, which
// the pixel format then names in its refusal.
VisualChoice chooseVisual(Display* display, int screen);
