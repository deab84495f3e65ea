#pragma once

#include <X11/Xlib.h>

#include <span>

namespace zuk {

// A monitor as a test lays it out on the screen.
struct TestMonitor {
  int x;
  int y;
  int width;
  int height;
  bool primary;
};

// Makes `monitors` the monitors that RandR lists for the screen of
// `display`, in place of the one that shows the whole screen: the first of
// them takes over the screen's output. Returns once the server has them.
void setMonitors(Display* display, std::span<const TestMonitor> monitors);

}  // namespace zuk
