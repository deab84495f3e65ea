#include "x11_window.h"

#include "sunken_edge.h"
#include "window_properties.h"

namespace zuk {

X11Window::X11Window(Display* display, int screen, const VisualChoice& visual, const PixelFormat& format,
                     const ScreenArea& openingArea, const WindowAtoms& atoms, const WindowDescription& description)
    : atoms_(atoms) {
  const Window root = RootWindow(display, screen);
  const int width = description.innerWidth;
  const int height = description.innerHeight;
  const WindowPlacement placement = placeWindow(openingArea, width, height);

  // A visual other than the screen's default needs a colour map and a
  // border pixel of its own, or the server refuses the window.
  if (visual.visual != DefaultVisual(display, screen)) {
    colours_ = ColormapOwner(display, XCreateColormap(display, root, visual.visual, AllocNone));
  }
  const Colormap colours = colours_.get() != None ? colours_.get() : DefaultColormap(display, screen);
  const unsigned long visualMask = CWBorderPixel | CWColormap;

  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // the picture area covers it all
  attributes.event_mask = KeyPressMask | FocusChangeMask | StructureNotifyMask;
  attributes.colormap = colours;
  top_ = WindowOwner(display, XCreateWindow(display, root, placement.x, placement.y, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, visual.depth, InputOutput, visual.visual,
                                            CWBackPixmap | CWEventMask | visualMask, &attributes));
  setIdentity(display, top(), atoms_, description.programName);
  setTitle(display, top(), atoms_, description.title);
  setFixedGeometry(display, top(), placement, width, height);
  setTitleAndBorderOnly(display, top(), atoms_);
  setTakesFocus(display, top());
  setProtocols(display, top(), atoms_);
  setIcon(display, top(), atoms_, description.icon);

  XSetWindowAttributes areaAttributes{};
  areaAttributes.background_pixel = format.pixel(edge_colours::kFace);
  areaAttributes.event_mask = KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ExposureMask;
  areaAttributes.colormap = colours;
  area_ = XCreateWindow(display, top(), 0, 0, static_cast<unsigned>(width),
                        static_cast<unsigned>(description.areaHeight), 0, visual.depth, InputOutput, visual.visual,
                        CWBackPixel | CWEventMask | visualMask, &areaAttributes);
  XMapWindow(display, area_);
  // NOTE: without graphics exposures, since nothing the area is copied
  // from is ever hidden: with them each copy of a frame from its pixmap
  // would bring a NoExpose event, thousands a second at the fastest pace.
  XGCValues values{};
  values.graphics_exposures = False;
  gc_ = GcOwner(XCreateGC(display, area_, GCGraphicsExposures, &values), GcFree{display});
}

}  // namespace zuk
