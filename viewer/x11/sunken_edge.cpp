#include "sunken_edge.h"

namespace zuk {

namespace {

struct Painter {
  Display* display;
  Drawable target;
  GC gc;
  const PixelFormat& format;

  void fill(std::uint32_t rgb, int x, int y, int width, int height) const {
    XSetForeground(display, gc, format.pixel(rgb));
    XFillRectangle(display, target, gc, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
  }
};

}  // namespace

void drawSunkenEdge(Display* display, Drawable target, GC gc, const PixelFormat& format, int width, int height) {
  const Painter painter{display, target, gc, format};
  using namespace edge_colours;
  // Each ring: top and left first, then bottom and right over their ends,
  // so the light sides own the top right and bottom left corners.
  painter.fill(kShadow, 0, 0, width - 1, 1);
  painter.fill(kShadow, 0, 0, 1, height - 1);
  painter.fill(kHighlight, 0, height - 1, width, 1);
  painter.fill(kHighlight, width - 1, 0, 1, height);
  painter.fill(kDarkShadow, 1, 1, width - 3, 1);
  painter.fill(kDarkShadow, 1, 1, 1, height - 3);
  painter.fill(kLight, 1, height - 2, width - 2, 1);
  painter.fill(kLight, width - 2, 1, 1, height - 2);
}

}  // namespace zuk
