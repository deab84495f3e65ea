#pragma once

#include <X11/Xlib.h>

#include <span>
#include <string>
#include <string_view>

#include "program_icon.h"
#include "window_atoms.h"
#include "window_placement.h"

namespace zuk {

// The properties that tell the window manager how to treat the window. All
// are set before the window is first mapped; `atoms` name them.

// Who the window is: `programName` as its instance name and, capitalised,
// its class (WM_CLASS), by which task bars group windows and window
// managers' rules name them; and the host and the process that run it
// (WM_CLIENT_MACHINE and _NET_WM_PID), by which a window manager ends a
// program that no longer answers its pings. Without the host's name
// neither of the last two is set, since the process id means nothing
// without it.
void setIdentity(Display* display, Window window, const WindowAtoms& atoms, std::string_view programName);

// The title, as WM_NAME (Latin-1) and _NET_WM_NAME (UTF-8).
void setTitle(Display* display, Window window, const WindowAtoms& atoms, const std::string& latin1Title);

// A size the user cannot change (minimum = maximum) and the place the
// program chose, with its gravity: a window manager puts its frame, title bar
// included, so that the gravity's point of the frame (its centre, or the
// middle of its top edge, ...) lies where that point of the window would.
void setFixedGeometry(Display* display, Window window, const WindowPlacement& placement, int width, int height);

// A title and a border, and of the window manager's functions only moving:
// no minimise, maximise, close, menu or resize.
void setTitleAndBorderOnly(Display* display, Window window, const WindowAtoms& atoms);

// The window takes the keyboard focus when the window manager offers it.
void setTakesFocus(Display* display, Window window);

// The window manager's requests that the window answers: WM_DELETE_WINDOW
// and _NET_WM_PING.
void setProtocols(Display* display, Window window, const WindowAtoms& atoms);

// The program icon, each of its pictures, for window managers and task bars
// that show one (_NET_WM_ICON).
void setIcon(Display* display, Window window, const WindowAtoms& atoms, std::span<const IconImage> icon);

}  // namespace zuk
