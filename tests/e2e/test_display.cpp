/*
 * Gives tests an Xlib connection for looking at and driving a display. It reads window positions,
 * ancestors, attributes and properties, and grabs root pixels into rows of blue, green, red and
 * unused bytes. It fakes pointer, button and key input through XTest. Each input call syncs, so
 * the server has handled the request before the call returns.
 */
#include "test_display.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "e2e_config.h"

namespace zuk {

// Packs the blue, green and red bytes of the 4-byte pixel at (x, y) as 0xRRGGBB. x and y must lie
// within the grab.
std::uint32_t Grab::at(int x, int y) const {
  const std::uint8_t* p =
      pixels.data() + static_cast<std::ptrdiff_t>(y) * rowBytes + static_cast<std::ptrdiff_t>(x) * 4;
  return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

namespace {

// Windows come and go while the tests look at the tree; a request about one
// that has gone only finds nothing.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// One channel of the screen's pixels, read and widened to 8 bits.
class Channel {
 public:
  // A zero mask cannot be handled here. For the 16-bit red mask 0xF800, shift is 11 and maximum is
  // 31.
  explicit Channel(unsigned long mask) : shift_(std::countr_zero(mask)), maximum_(mask >> std::countr_zero(mask)) {}

  std::uint8_t level(unsigned long pixel) const {
    // Widens the field with rounding. With maximum 31, a field of 16 gives (16 * 255 + 15) / 31 =
    // 132.
    return static_cast<std::uint8_t>((((pixel >> shift_) & maximum_) * 255 + maximum_ / 2) / maximum_);
  }
  // One level of the channel on the 8-bit scale; 0 at 8 bits or more.
  int step() const { return maximum_ >= 255 ? 0 : static_cast<int>(256 / (maximum_ + 1)); }

 private:
  int shift_;
  unsigned long maximum_;
};

// Only this layout already holds blue, green, red and unused in memory order, so grab can copy the
// server's bytes as they are.
bool isEightBitsAChannel(const XImage& image) {
  return image.bits_per_pixel == 32 && image.byte_order == LSBFirst && image.red_mask == 0xFF0000 &&
         image.green_mask == 0x00FF00 && image.blue_mask == 0x0000FF;
}

}  // namespace

TestDisplay::TestDisplay(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
  // Xlib's error handler is global, so this handler covers every connection in the process.
  XSetErrorHandler(ignoreError);
  if (display_ == nullptr) {
    throw std::runtime_error("cannot connect to " + name);
  }
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  // Every fake input below needs XTest, so construction fails here rather than each later call.
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw std::runtime_error("the X server has no XTest");
  }
}

TestDisplay::~TestDisplay() { XCloseDisplay(display_); }

// Translates the window's origin into root coordinates. The child output is unused.
void TestDisplay::position(Window window, int& x, int& y) {
  Window child = None;
  XTranslateCoordinates(display_, window, root(), 0, 0, &x, &y, &child);
}

XWindowAttributes TestDisplay::attributes(Window window) {
  XWindowAttributes result{};
  XGetWindowAttributes(display_, window, &result);
  return result;
}

// Climbs parents until reaching the one whose parent is the root. A failed query returns the
// window reached so far.
Window TestDisplay::topLevel(Window window) {
  for (;;) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) {
      return window;
    }
    if (children != nullptr) {
      XFree(children);
    }
    if (parent == root) {
      return window;
    }
    window = parent;
  }
}

std::vector<unsigned char> TestDisplay::property(Window window, const char* name, Atom& type, int& format) {
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned char> result;
  type = None;
  format = 0;
  // The length is counted in 4-byte units, so up to 1 << 20 of them are read. The property is not
  // deleted, and any type is accepted and reported back.
  if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1L << 20, False, AnyPropertyType,
                         &type, &format, &count, &remaining, &data) == Success &&
      data != nullptr) {
    // Xlib hands back format-32 items as C longs, so three items take 3 * sizeof(long) bytes.
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    result.assign(data, data + count * unit);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return result;
}

std::vector<long> TestDisplay::longsProperty(Window window, const char* name) {
  Atom type = None;
  int format = 0;
  const std::vector<unsigned char> bytes = property(window, name, type, format);
  // Any format other than 32 gives an empty list.
  std::vector<long> result(format == 32 ? bytes.size() / sizeof(long) : 0);
  if (!result.empty()) {
    std::memcpy(result.data(), bytes.data(), result.size() * sizeof(long));
  }
  return result;
}

std::string TestDisplay::textProperty(Window window, const char* name) {
  Atom type = None;
  int format = 0;
  const std::vector<unsigned char> bytes = property(window, name, type, format);
  return format == 8 ? std::string(bytes.begin(), bytes.end()) : std::string();
}

Grab TestDisplay::grab(int x, int y, int width, int height) {
  XImage* image = XGetImage(display_, root(), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) {
    throw std::runtime_error("cannot grab the screen");
  }
  Grab result;
  result.width = width;
  result.height = height;
  // Exact bytes need no slack, hence tolerance 0.
  if (isEightBitsAChannel(*image)) {
    result.rowBytes = image->bytes_per_line;
    // The server's row stride, padding included, is kept as rowBytes.
    result.pixels.assign(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * height);
    result.tolerance = 0;
  } else {
    const Channel red(image->red_mask);
    const Channel green(image->green_mask);
    const Channel blue(image->blue_mask);
    // Other layouts are converted pixel by pixel into tight 4-byte rows. resize leaves the fourth
    // byte zero.
    result.rowBytes = width * 4;
    result.pixels.resize(static_cast<std::size_t>(result.rowBytes) * static_cast<std::size_t>(height));
    std::uint8_t* out = result.pixels.data();
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column, out += 4) {
        const unsigned long pixel = XGetPixel(image, column, row);
        out[0] = blue.level(pixel);
        out[1] = green.level(pixel);
        out[2] = red.level(pixel);
      }
    }
    // The tolerance is the coarsest channel step. With 5-6-5 masks the steps are 8, 4 and 8, so
    // the tolerance is 8.
    result.tolerance = std::max({red.step(), green.step(), blue.step()});
  }
  XDestroyImage(image);
  return result;
}

void TestDisplay::moveTo(int x, int y) {
  // Screen -1 means the current screen.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XSync(display_, False);
}

void TestDisplay::button(unsigned button, bool press) {
  XTestFakeButtonEvent(display_, button, press ? True : False, CurrentTime);
  XSync(display_, False);
}

// A successful root grab shows that no other client holds the pointer. At the wait limit this
// gives up without an error. The ungrab then releases any grab it got.
void TestDisplay::waitUntilPointerFree() {
  const auto deadline = std::chrono::steady_clock::now() + e2e::kWaitLimit;
  while (XGrabPointer(display_, root(), False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) !=
             GrabSuccess &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  XUngrabPointer(display_, CurrentTime);
  XSync(display_, False);
}

void TestDisplay::typeKeysym(KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  if (code == 0) {
    throw std::runtime_error("no key gives keysym " + std::to_string(keysym));
  }
  // A keysym that is not on level 0 of the key's first group is typed with Shift_L held around the
  // press and release.
  const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  if (shifted) {
    XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  }
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shifted) {
    XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  }
  XSync(display_, False);
}

// The cast goes through unsigned char so that characters above 127 do not become negative keysyms.
void TestDisplay::typeCharacter(char character) {
  // Latin-1 characters have keysyms equal to their codes.
  typeKeysym(static_cast<KeySym>(static_cast<unsigned char>(character)));
}

// Builds a WM_PROTOCOLS client message with the protocol atom in l[0] and the time in l[1]. With
// an empty event mask, XSendEvent delivers it to the window's creator.
void TestDisplay::sendProtocol(Window window, const char* protocol, long time) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, protocol, False));
  event.xclient.data.l[1] = time;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

// Drains the queue and returns the first event that wanted accepts. Events it rejects are consumed
// and lost. Between drains it polls every 10 ms until the limit.
std::optional<XEvent> TestDisplay::waitForEvent(const std::function<bool(const XEvent&)>& wanted,
                                                std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (wanted(event)) {
        return event;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

}  // namespace zuk
