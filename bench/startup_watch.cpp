// Starts the viewer on DISPLAY and watches the screen until frame 0 is on
// it: the time from exec to the first frame, the pages that start-up
// touched (minor faults of the viewer and of the X server), and, once every
// frame has been shown, the memory of both. One line of figures per run.
//
//   startup_watch VIEWER XSERVER_PID [cold]
//
// First it paints the whole screen once, as a desktop that has been running
// for a while has: a fresh Xvfb's screen memory is untouched, and its first
// painting costs the server some 10 ms of page faults. With "cold" it
// leaves the screen as it is.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "area_scale.h"
#include "embedded_frames.h"
#include "jpeg_decoder.h"
#include "window_facts.h"

namespace zuk {

namespace {

using Clock = std::chrono::steady_clock;

using window_facts::kEdgeWidth;
using window_facts::kFrameSize;
using window_facts::kInnerHeight;
using window_facts::kInnerWidth;

constexpr AreaScale kArea = AreaScale::ofArea(kInnerWidth, window_facts::kAreaHeight, kEdgeWidth);
constexpr int kStripTop = 300;  // rows of frame 0 compared with the screen
constexpr int kStripRows = 40;
constexpr int kStripColumns = std::min(kFrameSize, kArea.partWidth);  // all that the window shows of a row

long minorFaults(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 10; ++i) {  // field 10 is minflt
    fields >> field;
  }
  return std::stol(field);
}

// A "Name:   value kB" line of a /proc file.
long kilobytes(pid_t pid, const char* file, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + ":", 0) == 0) {
      return std::stol(line.substr(name.size() + 1));
    }
  }
  return -1;
}

bool showsFrame0(Display* display, int x, int y, const std::vector<std::uint8_t>& frame0) {
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), x, y + kStripTop, kStripColumns, kStripRows, AllPlanes, ZPixmap);
  long difference = 0;
  for (int row = 0; row < kStripRows; ++row) {
    for (int column = 0; column < kStripColumns; ++column) {
      const unsigned long pixel = XGetPixel(image, column, row);
      const std::uint8_t* reference =
          frame0.data() + (static_cast<std::size_t>(kStripTop + row) * kFrameSize + column) * 4;
      difference += std::labs(static_cast<long>(pixel & 0xFF) - reference[0]) +
                    std::labs(static_cast<long>((pixel >> 8) & 0xFF) - reference[1]) +
                    std::labs(static_cast<long>((pixel >> 16) & 0xFF) - reference[2]);
    }
  }
  XDestroyImage(image);
  return difference < 2L * 3 * kStripRows * kStripColumns;
}

}  // namespace

}  // namespace zuk

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: startup_watch VIEWER XSERVER_PID [cold]\n");
    return 2;
  }
  const pid_t server = static_cast<pid_t>(std::atol(argv[2]));
  std::vector<std::uint8_t> frame0(static_cast<std::size_t>(zuk::kFrameSize) * zuk::kFrameSize * 4);
  zuk::decodeJpeg(zuk::embeddedFrames().front(), frame0.data(), static_cast<std::size_t>(zuk::kFrameSize) * 4);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_watch: no display\n");
    return 2;
  }
  if (argc == 3) {
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, 0x404040);
    XClearWindow(display, root);
    XSync(display, False);
  }
  // Frame 0's top left corner, in the window centred on the bare screen.
  const int x = (DisplayWidth(display, 0) - zuk::kInnerWidth) / 2 + zuk::kEdgeWidth;
  const int y = (DisplayHeight(display, 0) - zuk::kInnerHeight) / 2 + zuk::kEdgeWidth;
  const long serverFaultsBefore = zuk::minorFaults(server);
  const long serverRssBefore = zuk::kilobytes(server, "status", "VmRSS");
  const long serverPssBefore = zuk::kilobytes(server, "smaps_rollup", "Pss");

  const auto start = zuk::Clock::now();
  const pid_t viewer = fork();
  if (viewer == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  while (!zuk::showsFrame0(display, x, y, frame0)) {
    if (zuk::Clock::now() - start > std::chrono::seconds(20)) {
      std::fprintf(stderr, "startup_watch: frame 0 never came\n");
      kill(viewer, SIGKILL);
      return 1;
    }
  }
  const double startupMs = std::chrono::duration<double, std::milli>(zuk::Clock::now() - start).count();
  const long viewerFaults = zuk::minorFaults(viewer);
  const long serverFaults = zuk::minorFaults(server) - serverFaultsBefore;

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // every frame shown at least once
  const long viewerPeak = zuk::kilobytes(viewer, "status", "VmHWM");
  const long viewerPss = zuk::kilobytes(viewer, "smaps_rollup", "Pss");
  const long serverRssGrowth = zuk::kilobytes(server, "status", "VmRSS") - serverRssBefore;
  const long serverPssGrowth = zuk::kilobytes(server, "smaps_rollup", "Pss") - serverPssBefore;
  kill(viewer, SIGKILL);
  waitpid(viewer, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.1f %ld %ld %ld %ld %ld %ld\n", startupMs, viewerFaults, serverFaults, viewerPeak, viewerPss,
              serverRssGrowth, serverPssGrowth);
  return 0;
}
