/*
 * Finds the area the window opens on. It checks for RandR 1.5, lists the monitors from the root
 * window, reads the pointer's place and hands both to chooseOpeningArea. With no monitors listed,
 * it gives the whole screen.
 */
#include "opening_area.h"

#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

namespace zuk {

namespace {

bool hasMonitors(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  // Monitor listing arrived with RandR 1.5: version 1.4 fails both tests (major 1, minor 4), and
  // 2.0 passes the first alone.
  return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
         (major > 1 || (major == 1 && minor >= 5));
}

std::vector<Monitor> readMonitors(Display* display, Window root) {
  std::vector<Monitor> monitors;
  if (!hasMonitors(display)) {
    return monitors;
  }
  int count = 0;
  // True asks for active monitors only; a null list leaves the vector empty, which readOpeningArea
  // answers with the whole screen.
  XRRMonitorInfo* infos = XRRGetMonitors(display, root, True, &count);
  if (infos == nullptr) {
    return monitors;
  }
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& info = infos[i];
    monitors.push_back({{info.x, info.y, info.width, info.height}, info.primary != False});
  }
  XRRFreeMonitors(infos);
  return monitors;
}

// None while the pointer is on another screen of the display.
std::optional<ScreenPoint> readPointer(Display* display, Window root) {
  Window pointerRoot = None;
  Window child = None;
  ScreenPoint point{};
  int windowX = 0;
  int windowY = 0;
  unsigned buttons = 0;
  if (!XQueryPointer(display, root, &pointerRoot, &child, &point.x, &point.y, &windowX, &windowY, &buttons)) {
    return std::nullopt;
  }
  return point;
}

}  // namespace

ScreenArea readOpeningArea(Display* display, int screen) {
  const Window root = RootWindow(display, screen);
  const ScreenArea whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  const std::vector<Monitor> monitors = readMonitors(display, root);
  if (monitors.empty()) {
    return whole;  // the pointer's place would change nothing
  }
  return chooseOpeningArea(monitors, readPointer(display, root), whole);
}

}  // namespace zuk
