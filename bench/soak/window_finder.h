#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <string>

// Polls the window tree until a viewable window whose title begins with
// `titleStart` shows up; throws after `limit`.
Window waitForWindow(Display* display, const std::string& titleStart, std::chrono::milliseconds limit);
