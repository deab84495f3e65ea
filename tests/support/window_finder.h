#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>

#include "child_process.h"

namespace zuk {

// Polls the window tree of `display` until a viewable window whose WM_NAME
// (Latin-1) is `title` shows up, and gives it; none once `owner`, the
// program expected to open it, has ended, or after `limit`.
std::optional<Window> waitForWindow(Display* display, const std::string& title, ChildProcess& owner,
                                    std::chrono::milliseconds limit);

}  // namespace zuk
