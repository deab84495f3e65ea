/*
 * Writes the properties that the window manager reads about the window: its class, host and
 * process, its title in two encodings, a fixed size and place, the Motif decoration hints, the
 * focus hint, the protocols it answers and its icon. Each function only sends requests on the
 * display. Each 32-bit property is built as an array of long or Atom values, which Xlib packs into
 * 32-bit values.
 */
#include "window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <limits.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace zuk {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr long kMotifFunctionsAndDecorations = 1L | 2L;
constexpr long kMotifFunctionMove = 4L;
constexpr long kMotifDecorateBorder = 2L;
constexpr long kMotifDecorateTitle = 8L;

}  // namespace

void setIdentity(Display* display, Window window, const WindowAtoms& atoms, std::string_view programName) {
  std::string instance(programName);
  std::string className = instance;  // X convention: the instance's name, capitalised
  // An empty name leaves the class empty too. Only the first byte is raised, so a name that is
  // already capitalised stays as it is.
  if (!className.empty()) {
    className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
  }
  // XClassHint takes non-const pointers, so it points into these local copies, which live until
  // XSetClassHint returns.
  XClassHint hint{instance.data(), className.data()};
  XSetClassHint(display, window, &hint);

  std::array<char, HOST_NAME_MAX + 1> host{};  // the last byte stays 0
  // Passing one byte less than the buffer's size keeps a terminating zero even when the host name
  // is cut short.
  if (gethostname(host.data(), host.size() - 1) != 0) {
    return;
  }
  XChangeProperty(display, window, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(host.data()), static_cast<int>(std::strlen(host.data())));
  // Format 32 data is read as longs on the client side, so the process id is widened to one.
  const long pid = getpid();
  XChangeProperty(display, window, atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
}

void setTitle(Display* display, Window window, const WindowAtoms& atoms, const std::string& latin1Title) {
  XStoreName(display, window, latin1Title.c_str());
  std::string utf8;
  for (const char c : latin1Title) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  XChangeProperty(display, window, atoms.netWmName, atoms.utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

void setFixedGeometry(Display* display, Window window, const WindowPlacement& placement, int width, int height) {
  XSizeHints* hints = XAllocSizeHints();
  // USPosition and PPosition both mark the place as chosen, and PWinGravity makes the window
  // manager apply placement.gravity to it.
  hints->flags = USPosition | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
  hints->x = placement.x;
  hints->y = placement.y;
  // Equal minimum and maximum leave the user no other size to resize to.
  hints->width = hints->min_width = hints->max_width = width;
  hints->height = hints->min_height = hints->max_height = height;
  hints->win_gravity = placement.gravity;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
}

void setTitleAndBorderOnly(Display* display, Window window, const WindowAtoms& atoms) {
  // The flags field says that the functions and decorations fields hold values; input mode and
  // status stay 0.
  const std::array<long, 5> hints = {kMotifFunctionsAndDecorations, kMotifFunctionMove,
                                     kMotifDecorateBorder | kMotifDecorateTitle, 0, 0};
  // The property's type is the _MOTIF_WM_HINTS atom itself.
  XChangeProperty(display, window, atoms.motifWmHints, atoms.motifWmHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()), static_cast<int>(hints.size()));
}

void setTakesFocus(Display* display, Window window) {
  XWMHints* hints = XAllocWMHints();
  hints->flags = InputHint | StateHint;
  hints->input = True;
  // NormalState opens the window as a normal window rather than as an icon.
  hints->initial_state = NormalState;
  XSetWMHints(display, window, hints);
  XFree(hints);
}

void setProtocols(Display* display, Window window, const WindowAtoms& atoms) {
  const std::array<Atom, 2> protocols = {atoms.wmDeleteWindow, atoms.netWmPing};
  XChangeProperty(display, window, atoms.wmProtocols, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(protocols.data()), static_cast<int>(protocols.size()));
}

void setIcon(Display* display, Window window, const WindowAtoms& atoms, std::span<const IconImage> icon) {
  // Width, height, then the pixels, for each picture in turn; on the client
  // side each 32-bit value of the property is a long.
  std::vector<long> values;
  // A picture whose argb holds 256 pixels adds 258 values. With no pictures at all, the property
  // is replaced by an empty one.
  for (const IconImage& image : icon) {
    values.push_back(image.width);
    values.push_back(image.height);
    values.insert(values.end(), image.argb.begin(), image.argb.end());
  }
  XChangeProperty(display, window, atoms.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

}  // namespace zuk
