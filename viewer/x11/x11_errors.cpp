/*
 * Routes X errors. By default every protocol error and the loss of the connection end the program
 * through die(). While an XErrorTrap lives, a handler that only records errors in a shared flag
 * takes their place.
 */
#include "x11_errors.h"

#include <csignal>
#include <cstdio>
#include <string>

#include "die.h"
#include "runtime_error.h"

namespace zuk {

namespace {

// Shared by all traps: set by onTrappedError and cleared whenever a trap starts.
bool trappedErrorSeen = false;

std::string errorText(Display* display, const XErrorEvent& event) {
  char text[256] = {};
  XGetErrorText(display, event.error_code, text, sizeof text);
  char where[96] = {};
  std::snprintf(where, sizeof where, " (request %d.%d, resource 0x%lx)", event.request_code, event.minor_code,
                event.resourceid);
  return std::string(text) + where;
}

int onProtocolError(Display* display, XErrorEvent* event) {
  die(describe({RuntimeErrorKind::WindowSystem, errorText(display, *event)}));
}

int onConnectionLost(Display* display) {
  die(describe({RuntimeErrorKind::WindowSystem,
                std::string("lost the connection to the X server on ") + DisplayString(display)}));
}

int onTrappedError(Display*, XErrorEvent*) {
  trappedErrorSeen = true;
  return 0;
}

}  // namespace

void installFatalXErrorHandlers() {
  std::signal(SIGPIPE, SIG_IGN);
  XSetErrorHandler(onProtocolError);
  XSetIOErrorHandler(onConnectionLost);
}

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
  // Syncing first lets the errors of earlier requests reach the previous handler before the flag
  // is cleared and the handler is replaced.
  XSync(display_, False);
  trappedErrorSeen = false;
  previous_ = XSetErrorHandler(onTrappedError);
}

XErrorTrap::~XErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool XErrorTrap::failed() {
  XSync(display_, False);
  return trappedErrorSeen;
}

}  // namespace zuk
