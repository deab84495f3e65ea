#pragma once

#include <X11/Xlib.h>

#include "pixel_format.h"
#include "visual.h"
#include "window_atoms.h"
#include "window_description.h"
#include "window_placement.h"
#include "x_owners.h"

namespace zuk {

// The viewer's window on the X server: the top-level window, with every
// property the window manager reads, and the picture area `Picture1` as its
// child, mapped inside it; both in the chosen visual, the top-level window
// not yet mapped. The GC that draws into the area asks for no graphics
// exposures. Destroying it destroys both windows, that GC, and the colour
// map that a visual other than the screen's default needs.
class X11Window {
 public:
  // The window is placed in `openingArea` as placeWindow says; `atoms`
  // name its properties.
  X11Window(Display* display, int screen, const VisualChoice& visual, const PixelFormat& format,
            const ScreenArea& openingArea, const WindowAtoms& atoms, const WindowDescription& description);

  Window top() const { return top_.get(); }
  Window area() const { return area_; }
  GC gc() const { return gc_.get(); }
  const WindowAtoms& atoms() const { return atoms_; }

 private:
  WindowAtoms atoms_;
  ColormapOwner colours_;  // none where the screen's default colour map serves
  WindowOwner top_;
  Window area_ = None;  // destroyed with the top-level window
  GcOwner gc_;
};

}  // namespace zuk
