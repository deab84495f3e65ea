#pragma once

#include <string>

namespace zuk {

// Ends the program on a fatal error, a run-time error or a failed start:
// writes the program's name, ": " and `line` on standard error and exits with
// status 1 at once. Never returns.
//
// NOTE: it leaves by std::_Exit, not std::exit, because it may be called
// from inside Xlib's error handlers, where nothing of Xlib may run again and
// a destructor run by std::exit could still call it. The normal end, after
// the window is closed, leaves by std::exit (X11Platform::exitProgram).
[[noreturn]] void die(const std::string& line);

}  // namespace zuk
