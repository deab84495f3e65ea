#include "sunken_edge.h"

namespace {

void fill(Display* display, Drawable target, GC gc, unsigned long pixel, int x, int y, int width, int height) {
  XSetForeground(display, gc, pixel);
  XFillRectangle(display, target, gc, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
}

}  // namespace

void drawSunkenEdge(Display* display, Drawable target, GC gc, int width, int height) {
  using namespace edge_colours;
  // Each ring: top and left first, then bottom and right over their ends,
  // so the light sides own the top right and bottom left corners.
  fill(display, target, gc, kShadow, 0, 0, width - 1, 1);
  fill(display, target, gc, kShadow, 0, 0, 1, height - 1);
  fill(display, target, gc, kHighlight, 0, height - 1, width, 1);
  fill(display, target, gc, kHighlight, width - 1, 0, 1, height);
  fill(display, target, gc, kDarkShadow, 1, 1, width - 3, 1);
  fill(display, target, gc, kDarkShadow, 1, 1, 1, height - 3);
  fill(display, target, gc, kLight, 1, height - 2, width - 2, 1);
  fill(display, target, gc, kLight, width - 2, 1, 1, height - 2);
}
