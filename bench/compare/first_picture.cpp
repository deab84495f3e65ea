// Starts one picture viewer on the X server named by DISPLAY and times it
// from the start of the program to its first picture on the screen: frame 0
// (assets/frames/image01.jpg), or frame 1, which our viewer shows a moment
// after frame 0, found at its own size in a window that the program opened.
// Then lets it run for a while, reads its peak resident memory, and ends it.
//
//   first-picture --server-pid PID [--settle-ms N] -- PROGRAM ARGS...
//
// Prints one line: milliseconds to the picture, the program's peak resident
// memory in KiB, and how much the X server's resident memory rose meanwhile
// in KiB.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "frame_files.h"
#include "picture_search.h"
#include "process_memory.h"

namespace zuk {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPictureLimit{30000};
constexpr milliseconds kPollEvery{1};

struct Options {
  pid_t serverPid = 0;
  milliseconds settle{1000};
  std::vector<std::string> program;
};

Options readOptions(int argc, char** argv) {
  const std::runtime_error usage("usage: first-picture --server-pid PID [--settle-ms N] -- PROGRAM ARGS...");
  Options options;
  int i = 1;
  for (; i + 1 < argc && std::string(argv[i]) != "--"; i += 2) {
    const std::string name = argv[i];
    if (name == "--server-pid") {
      options.serverPid = static_cast<pid_t>(std::stol(argv[i + 1]));
    } else if (name == "--settle-ms") {
      options.settle = milliseconds(std::stol(argv[i + 1]));
    } else {
      throw usage;
    }
  }
  options.program.assign(argv + std::min(i + 1, argc), argv + argc);
  if (options.serverPid == 0 || options.program.empty()) {
    throw usage;
  }
  return options;
}

std::set<Window> topLevelWindows(Display* display) {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  std::set<Window> result;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    result.insert(children, children + count);
    XFree(children);
  }
  return result;
}

// Windows come and go while the tree is read; a request about one that has
// gone finds nothing.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// A grab of the screen through shared memory, kept from one look to the
// next: the server copies the pixels straight into it, so a look costs the
// server a fraction of a millisecond and this process no new memory. A
// look through the connection would keep the server busy with megabytes at
// the very moments the programs measured want it, and be late itself.
class ScreenGrab {
 public:
  explicit ScreenGrab(Display* display) : display_(display) {
    const int screen = DefaultScreen(display);
    if (!XShmQueryExtension(display) || DefaultDepth(display, screen) != 24) {
      throw std::runtime_error("the X server offers no shared memory or its screen is not of depth 24");
    }
    const std::size_t bytes = static_cast<std::size_t>(DisplayWidth(display, screen)) *
                              static_cast<std::size_t>(DisplayHeight(display, screen)) * 4;
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
      throw std::runtime_error("no shared memory for the screen grab");
    }
    segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): shmat's failure value, compared, never used
    if (segment_.shmaddr == reinterpret_cast<char*>(-1)) {
      throw std::runtime_error("no shared memory for the screen grab");
    }
    segment_.readOnly = False;
    XShmAttach(display, &segment_);
    // One look at the whole screen maps every page of the grab, here and in
    // the server, before anything is measured.
    grab(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
  }
  ~ScreenGrab() {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
  }
  ScreenGrab(const ScreenGrab&) = delete;
  ScreenGrab& operator=(const ScreenGrab&) = delete;

  // The pixels of a rectangle of the root window, or none when the server
  // refuses (a window that changed meanwhile); rows of 4 * width bytes.
  const std::uint8_t* grab(int x, int y, int width, int height) {
    XImage* image =
        XShmCreateImage(display_, DefaultVisual(display_, DefaultScreen(display_)), 24, ZPixmap, segment_.shmaddr,
                        &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) {
      return nullptr;
    }
    const bool grabbed = XShmGetImage(display_, DefaultRootWindow(display_), image, x, y, AllPlanes) != 0;
    image->data = nullptr;  // the segment's, not the image's
    XDestroyImage(image);
    return grabbed ? reinterpret_cast<const std::uint8_t*>(segment_.shmaddr) : nullptr;
  }

 private:
  Display* display_;
  XShmSegmentInfo segment_{};
};

class Watcher {
 public:
  explicit Watcher(Display* display)
      : display_(display),
        grab_(display),
        before_(topLevelWindows(display)),
        searches_{PictureSearch(framePixels(0)), PictureSearch(framePixels(1))} {}

  // Whether a window that was not there before shows frame 0 or 1.
  bool pictureShown() {
    for (const Window window : newWindows()) {
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) {
        continue;
      }
      const int left = std::max(attributes.x, 0);
      const int top = std::max(attributes.y, 0);
      const int right = std::min(attributes.x + attributes.width, DisplayWidth(display_, 0));
      const int bottom = std::min(attributes.y + attributes.height, DisplayHeight(display_, 0));
      if (right - left < kFrameSize / 2 || bottom - top < kFrameSize / 2) {
        continue;
      }
      const int width = right - left;
      const int height = bottom - top;
      const std::uint8_t* pixels = grab_.grab(left, top, width, height);
      if (pixels == nullptr) {
        continue;
      }
      if (std::any_of(searches_.begin(), searches_.end(), [&](const PictureSearch& search) {
            return search.find(pixels, width, height, width * 4).has_value();
          })) {
        return true;
      }
    }
    return false;
  }

  std::vector<Window> newWindows() {
    std::vector<Window> result;
    for (const Window window : topLevelWindows(display_)) {
      if (!before_.contains(window)) {
        result.push_back(window);
      }
    }
    return result;
  }

 private:
  Display* display_;
  ScreenGrab grab_;
  std::set<Window> before_;
  std::vector<PictureSearch> searches_;
};

int measure(const Options& options) {
  const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  Display* display = connection.get();
  if (display == nullptr) {
    throw std::runtime_error("cannot connect to the X server named by DISPLAY");
  }
  XSetErrorHandler(ignoreError);
  Watcher watcher(display);
  const auto serverMemory = [&] { return readProcessMemory(options.serverPid).value_or(ProcessMemory{}).residentKib; };
  const long serverBefore = serverMemory();
  long serverMost = serverBefore;

  const auto start = Clock::now();
  ChildProcess program(options.program, {});
  std::optional<double> pictureMs;
  while (!pictureMs && Clock::now() - start < kPictureLimit && !program.status()) {
    if (watcher.pictureShown()) {
      pictureMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    serverMost = std::max(serverMost, serverMemory());
    std::this_thread::sleep_for(kPollEvery);
  }
  const auto settled = Clock::now() + options.settle;
  while (pictureMs && Clock::now() < settled) {
    serverMost = std::max(serverMost, serverMemory());
    std::this_thread::sleep_for(milliseconds(10));
  }
  const long peakKib = readProcessMemory(program.pid()).value_or(ProcessMemory{}).peakKib;
  const auto status = program.status();
  program.stop(SIGTERM);
  const auto gone = Clock::now() + milliseconds(5000);
  while (!watcher.newWindows().empty() && Clock::now() < gone) {
    std::this_thread::sleep_for(milliseconds(10));
  }
  if (!pictureMs) {
    std::cerr << "first-picture: " << options.program.front() << " showed no frame 0 or 1"
              << (status ? " and ended: " + describeStatus(*status) : std::string(" in time")) << std::endl;
    return EXIT_FAILURE;
  }
  std::cout << *pictureMs << " " << peakKib << " " << serverMost - serverBefore << std::endl;
  return EXIT_SUCCESS;
}

}  // namespace

}  // namespace zuk

int main(int argc, char** argv) {
  try {
    return zuk::measure(zuk::readOptions(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "first-picture: " << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}
