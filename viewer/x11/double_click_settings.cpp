/*
 * Asks the XSETTINGS manager of the screen, if there is one, for its whole settings property and
 * parses the double-click values out of it. No manager, a failed or malformed read, or a property
 * with no double-click values gives the default.
 */
#include "double_click_settings.h"

#include <string>

#include "x11_errors.h"

namespace zuk {

DoubleClick readDoubleClickSettings(Display* display, int screen) {
  // Each screen has its own selection, for example "_XSETTINGS_S0" for screen 0.
  const std::string selection = "_XSETTINGS_S" + std::to_string(screen);
  const Window owner = XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False));
  if (owner == None) {
    return kDefaultDoubleClick;
  }
  const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // The settings manager may quit between the two requests.
  XErrorTrap trap(display);
  // The length is counted in 32-bit units, so up to 4 MiB is read in one request, and only a
  // property of the settings type itself is returned.
  const int status = XGetWindowProperty(display, owner, settings, 0, 1L << 20, False, settings, &type, &format, &count,
                                        &remaining, &data);
  DoubleClick result = kDefaultDoubleClick;
  // The settings are a byte stream, so only format 8 can be parsed.
  if (!trap.failed() && status == Success && data != nullptr && format == 8) {
    result = parseDoubleClickSettings(data, count, kDefaultDoubleClick);
  }
  // The returned buffer is freed even when the read failed or was rejected.
  if (data != nullptr) {
    XFree(data);
  }
  return result;
}

}  // namespace zuk
