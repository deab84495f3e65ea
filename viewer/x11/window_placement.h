#pragma once

#include <optional>
#include <span>

namespace zuk {

// Where the window opens: on which part of the screen, and at which place
// in it. Pure: the X server's answers come in as plain rectangles.

// A rectangle of the screen, counted from the root window's top left corner.
struct ScreenArea {
  int x;
  int y;
  int width;
  int height;

  bool contains(int pointX, int pointY) const {
    return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
  }
  bool operator==(const ScreenArea&) const = default;
};

// One of the monitors the screen is shown on.
struct Monitor {
  ScreenArea area;
  bool primary;
};

struct ScreenPoint {
  int x;
  int y;
};

// The area the window opens on: the first of `monitors` that holds
// `pointer`; failing that, the primary monitor, else the first one; with no
// monitor at all, the whole `screen`. `pointer` is none when the pointer is
// on another screen of the display.
ScreenArea chooseOpeningArea(std::span<const Monitor> monitors, std::optional<ScreenPoint> pointer,
                             const ScreenArea& screen);

// The window's place and the gravity that a window manager applies to it
// (an X gravity, such as CenterGravity).
struct WindowPlacement {
  int x;
  int y;
  int gravity;
};

// A window of `width` by `height` centred in `area`; along a side where the
// area is too small, its top or left edge at the area's instead, so that the
// top left corner and a title bar above it stay on the area. The gravity
// tells a window manager to centre its frame along a centred side and to put
// the frame's edge at that place along the other.
WindowPlacement placeWindow(const ScreenArea& area, int width, int height);

}  // namespace zuk
