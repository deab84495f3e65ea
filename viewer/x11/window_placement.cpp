#include "window_placement.h"

#include <X11/X.h>

#include <algorithm>

namespace zuk {

ScreenArea chooseOpeningArea(std::span<const Monitor> monitors, std::optional<ScreenPoint> pointer,
                             const ScreenArea& screen) {
  if (monitors.empty()) {
    return screen;
  }
  if (pointer) {
    const auto holder = std::ranges::find_if(
        monitors, [&](const Monitor& monitor) { return monitor.area.contains(pointer->x, pointer->y); });
    if (holder != monitors.end()) {
      return holder->area;
    }
  }
  const auto primary = std::ranges::find_if(monitors, &Monitor::primary);
  return primary != monitors.end() ? primary->area : monitors.front().area;
}

namespace {

// One side: the start of a window of `length` centred on `areaLength` from
// `areaStart`, or the area's start where the window is the longer.
int placeAlong(int areaStart, int areaLength, int length) { return areaStart + std::max(0, (areaLength - length) / 2); }

}  // namespace

WindowPlacement placeWindow(const ScreenArea& area, int width, int height) {
  const bool tooNarrow = area.width < width;
  const bool tooShort = area.height < height;
  int gravity = CenterGravity;
  if (tooNarrow && tooShort) {
    gravity = NorthWestGravity;
  } else if (tooNarrow) {
    gravity = WestGravity;
  } else if (tooShort) {
    gravity = NorthGravity;
  }
  return {placeAlong(area.x, area.width, width), placeAlong(area.y, area.height, height), gravity};
}

}  // namespace zuk
