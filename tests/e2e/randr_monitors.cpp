/*
 * Replaces the monitors that RandR lists for the default screen with the test's layout. It finds
 * the screen's first output and then defines one RandR monitor for each TestMonitor, named by an
 * atom made from its index. Only the first monitor gets that output. A screen with no output
 * throws before any monitor is set.
 */
#include "randr_monitors.h"

#include <X11/extensions/Xrandr.h>

#include <stdexcept>
#include <string>

namespace zuk {

namespace {

// The physical size that goes with `pixels` at 96 dots per inch.
int millimetres(int pixels) { return pixels * 254 / 960; }

}  // namespace

void setMonitors(Display* display, std::span<const TestMonitor> monitors) {
  const Window root = DefaultRootWindow(display);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (resources == nullptr || resources->noutput < 1) {
    throw std::runtime_error("the X server shows its screen on no RandR output");
  }
  const RROutput output = resources->outputs[0];
  XRRFreeScreenResources(resources);
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const TestMonitor& monitor = monitors[i];
    // The first monitor is allocated with room for one output and the rest with none, which is why
    // only index 0 has outputs[0] filled.
    XRRMonitorInfo* info = XRRAllocateMonitor(display, i == 0 ? 1 : 0);
    const std::string name = "TEST-" + std::to_string(i);
    info->name = XInternAtom(display, name.c_str(), False);
    info->primary = monitor.primary ? True : False;
    info->x = monitor.x;
    info->y = monitor.y;
    info->width = monitor.width;
    info->height = monitor.height;
    // At 96 dots per inch, a width of 1920 pixels gives 1920 * 254 / 960 = 508 millimetres.
    info->mwidth = millimetres(monitor.width);
    info->mheight = millimetres(monitor.height);
    if (i == 0) {
      info->outputs[0] = output;
    }
    XRRSetMonitor(display, root, info);
    XRRFreeMonitors(info);
  }
  // The sync makes the server apply every XRRSetMonitor before this returns, so a test that looks
  // next sees the new monitors.
  XSync(display, False);
}

}  // namespace zuk
