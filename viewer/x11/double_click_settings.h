#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>

// How close in time (milliseconds) and place (pixels each way) a second
// press must follow the first to make a double-click.
struct DoubleClick {
  std::uint32_t time;
  int distance;
};

inline constexpr DoubleClick kDefaultDoubleClick{500, 4};

// The desktop's setting where a settings manager publishes one (the
// XSETTINGS Net/DoubleClickTime and Net/DoubleClickDistance); otherwise,
// or for what it leaves out, the default.
DoubleClick readDoubleClickSettings(Display* display, int screen);

// Reads the double-click setting out of the bytes of an _XSETTINGS_SETTINGS
// property; what is missing or malformed keeps the value of `fallback`.
DoubleClick parseDoubleClickSettings(const unsigned char* data, std::size_t size, DoubleClick fallback);
