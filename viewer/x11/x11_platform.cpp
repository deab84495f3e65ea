#include "x11_platform.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "die.h"
#include "sunken_edge.h"
#include "x11_errors.h"

namespace zuk {

X11Platform::X11Platform(DisplayConnection display, X11Window window, FrameProjector projector,
                         const PixelFormat& format, DoubleClick doubleClick, const WindowDescription& description)
    : display_(std::move(display)),
      window_(std::move(window)),
      projector_(std::move(projector)),
      format_(format),
      atoms_(window_->atoms()),
      innerWidth_(description.innerWidth),
      innerHeight_(description.innerHeight),
      areaHeight_(description.areaHeight),
      scale_(description.innerPart()),
      clicks_(doubleClick.time, doubleClick.distance) {
  handlers_.fill(&X11Platform::onNothing);
  handlers_[KeyPress] = &X11Platform::onKey;
  handlers_[ButtonPress] = &X11Platform::onButtonPress;
  handlers_[ButtonRelease] = &X11Platform::onButtonRelease;
  handlers_[MotionNotify] = &X11Platform::onMotion;
  handlers_[Expose] = &X11Platform::onExpose;
  handlers_[FocusIn] = &X11Platform::onFocusIn;
  handlers_[ClientMessage] = &X11Platform::onClientMessage;
  handlers_[MappingNotify] = &X11Platform::onMappingChange;
}

namespace {

// The area's first Expose, or a message of the window manager to the window.
// NOLINTNEXTLINE(readability-non-const-parameter): the signature is Xlib's
Bool isExposeOrMessage(Display*, XEvent* event, XPointer area) {
  return static_cast<Bool>((event->type == Expose && event->xexpose.window == *reinterpret_cast<Window*>(area)) ||
                           event->type == ClientMessage);
}

}  // namespace

// A window manager may keep the window unmapped for a while (one that starts
// windows minimised keeps it so until the user opens it); meanwhile its
// pings are answered and its close request ends the program. Other events
// wait in the queue for the activation's first yield.
void X11Platform::show() {
  XMapWindow(display_.get(), window_->top());
  Window area = window_->area();
  for (;;) {
    XEvent event;
    XIfEvent(display_.get(), &event, isExposeOrMessage, reinterpret_cast<XPointer>(&area));
    if (event.type == Expose) {
      break;
    }
    onClientMessage(event);
  }
  repaint();  // the edge; the frames come from the activation
  focusPictureArea();
}

// NOTE: without a window manager nobody gives the window the focus, and
// with one the focus goes to the top-level window; either way it is passed
// on to the picture area, the only part of the window that takes keys.
void X11Platform::focusPictureArea() {
  // The window manager may unmap the window between the request and its
  // arrival, which makes the request fail harmlessly.
  XErrorTrap trap(display_.get());
  XSetInputFocus(display_.get(), window_->area(), RevertToParent, CurrentTime);
}

PictureRef X11Platform::holderPicture(int holder) {
  if (!projector_ || holder < 1 || holder > static_cast<int>(projector_->count())) {
    raiseRuntimeError({RuntimeErrorKind::PictureUnavailable, "Image" + std::to_string(holder)});
  }
  return projector_->picture(static_cast<std::size_t>(holder - 1));
}

bool X11Platform::setPicture(const PictureRef& picture) { return projector_ && projector_->show(picture); }

void X11Platform::repaint() {
  // The picture area is as wide as the window's inner area.
  drawSunkenEdge(display_.get(), window_->area(), window_->gc(), format_, innerWidth_, areaHeight_);
  projector_->redraw();
  needsRepaint_ = false;
}

// The window goes first, as the window manager sees it, then the pictures;
// closing the connection makes the server process all that. On X11 letting
// go cannot fail: Xlib gives no result for any of it, and an error that the
// server reports meanwhile, or its loss, ends the program through the fatal
// X error handlers and never comes back here. So this always returns true.
bool X11Platform::closeWindow() {
  window_.reset();
  projector_.reset();
  display_.reset();
  return true;
}

void X11Platform::exitProgram() { std::exit(0); }

void X11Platform::exitWithError(const RuntimeError& error) { die(describe(error)); }

}  // namespace zuk
