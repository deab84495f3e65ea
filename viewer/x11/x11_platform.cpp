#include "x11_platform.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "die.h"
#include "double_click_settings.h"
#include "pixmap_picture.h"
#include "staged_picture.h"
#include "startup_error.h"
#include "sunken_edge.h"
#include "window_properties.h"
#include "visual.h"
#include "x11_errors.h"

X11Platform::X11Platform(const WindowDescription& description)
    : innerWidth_(description.innerWidth),
      innerHeight_(description.innerHeight),
      areaWidth_(description.innerWidth),
      areaHeight_(description.areaHeight),
      scale_{description.edgeWidth, description.innerWidth - 2 * description.edgeWidth,
             description.areaHeight - 2 * description.edgeWidth},
      clicks_(kDefaultDoubleClick.time, kDefaultDoubleClick.distance) {
  // The frames decode while the program connects to the X server; the
  // window is made only once every frame is decoded, so a frame that cannot
  // be decoded stops the program before any window of it exists.
  try {
    decoded_ = std::make_unique<DecodedFrames>(description.holderPictures, [this] {
      openDisplay();
      pixelFormat_ = visualFormat(display_, visual_, depth_);
      const DoubleClick doubleClick = readDoubleClickSettings(display_, screen_);
      clicks_ = ClickDetector(doubleClick.time, doubleClick.distance);
      stage_ = std::make_unique<SharedMemoryStage>(display_, visual_, depth_, scale_.innerWidth,
                                                   scale_.innerHeight);
      return pixelFormat_;
    });
    createWindows(description);
    makePictures();
  } catch (const FrameDecodeError& error) {
    closeDisplay();
    throw StartupError("cannot decode the picture of Image" + std::to_string(error.holder) + ": " + error.what());
  } catch (...) {
    closeDisplay();
    throw;
  }
}

// No destructor runs for a window that was never built: the connection, if
// made, is let go here, and the server frees what it held.
void X11Platform::closeDisplay() {
  if (display_ != nullptr) {
    stage_.reset();
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

X11Platform::~X11Platform() {
  if (display_ != nullptr) {
    static_cast<void>(closeWindow());
  }
}

void X11Platform::openDisplay() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    throw StartupError("no display: DISPLAY is not set");
  }
  display_ = XOpenDisplay(name);
  if (display_ == nullptr) {
    throw StartupError(std::string("cannot open display \"") + name +
                       "\": no X server there accepted the connection");
  }
  installFatalXErrorHandlers();
  screen_ = DefaultScreen(display_);
  const VisualChoice choice = chooseVisual(display_, screen_);
  visual_ = choice.visual;
  depth_ = choice.depth;
}

void X11Platform::createWindows(const WindowDescription& description) {
  const Window root = RootWindow(display_, screen_);
  const int x = (DisplayWidth(display_, screen_) - innerWidth_) / 2;
  const int y = (DisplayHeight(display_, screen_) - innerHeight_) / 2;

  // A visual other than the screen's default needs a colour map and a
  // border pixel of its own, or the server refuses the window.
  const Colormap colours = visual_ == DefaultVisual(display_, screen_)
                               ? DefaultColormap(display_, screen_)
                               : XCreateColormap(display_, root, visual_, AllocNone);
  const unsigned long visualMask = CWBorderPixel | CWColormap;

  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // the picture area covers it all
  attributes.event_mask = KeyPressMask | FocusChangeMask | StructureNotifyMask;
  attributes.colormap = colours;
  window_ = XCreateWindow(display_, root, x, y, static_cast<unsigned>(innerWidth_),
                          static_cast<unsigned>(innerHeight_), 0, depth_, InputOutput, visual_,
                          CWBackPixmap | CWEventMask | visualMask, &attributes);
  setTitle(display_, window_, description.title);
  setFixedGeometry(display_, window_, x, y, innerWidth_, innerHeight_);
  setTitleAndBorderOnly(display_, window_);
  setTakesFocus(display_, window_);
  setProtocols(display_, window_);
  setIcon(display_, window_, description.icon);
  wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  netWmPing_ = XInternAtom(display_, "_NET_WM_PING", False);

  XSetWindowAttributes areaAttributes{};
  areaAttributes.background_pixel = pixelFormat_.pixel(edge_colours::kFace);
  areaAttributes.event_mask =
      KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ExposureMask;
  areaAttributes.colormap = colours;
  area_ = XCreateWindow(display_, window_, 0, 0, static_cast<unsigned>(areaWidth_),
                        static_cast<unsigned>(areaHeight_), 0, depth_, InputOutput, visual_,
                        CWBackPixel | CWEventMask | visualMask, &areaAttributes);
  XMapWindow(display_, area_);
  gc_ = XCreateGC(display_, area_, 0, nullptr);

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

// Shown through shared memory where the server offers it and can attach
// the segment (not across a network); otherwise each frame is uploaded once
// into a pixmap on the server.
void X11Platform::makePictures() {
  const std::uint8_t* base = decoded_->memory().data();
  for (const DecodedFrame& frame : decoded_->frames()) {
    const std::uint8_t* pixels = base + frame.offset;
    const int rowBytes = static_cast<int>(frame.rowBytes);
    if (stage_->attached()) {
      holders_.push_back(std::make_shared<StagedPicture>(*stage_, pixels, frame.width, frame.height, rowBytes));
    } else {
      holders_.push_back(std::make_shared<PixmapPicture>(display_, window_, visual_, depth_, pixels, frame.width,
                                                         frame.height, rowBytes));
    }
  }
  if (!stage_->attached()) {
    XSync(display_, False);
    decoded_.reset();  // the server holds the frames now
    stage_.reset();
  }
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
  XMapWindow(display_, window_);
  for (;;) {
    XEvent event;
    XIfEvent(display_, &event, isExposeOrMessage, reinterpret_cast<XPointer>(&area_));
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
  XErrorTrap trap(display_);
  XSetInputFocus(display_, area_, RevertToParent, CurrentTime);
}

PictureRef X11Platform::holderPicture(int holder) {
  if (holder < 1 || holder > static_cast<int>(holders_.size())) {
    raiseRuntimeError({RuntimeErrorKind::PictureUnavailable, "Image" + std::to_string(holder)});
  }
  return holders_[static_cast<std::size_t>(holder - 1)];
}

bool X11Platform::setPicture(const PictureRef& picture) {
  auto frame = std::dynamic_pointer_cast<const FramePicture>(picture);
  if (!frame || display_ == nullptr) {
    return false;
  }
  shown_ = std::move(frame);
  drawCurrentPicture();
  return true;
}

void X11Platform::drawCurrentPicture() {
  if (!shown_) {
    return;
  }
  const auto width = static_cast<unsigned>(std::min(shown_->width(), scale_.innerWidth));
  const auto height = static_cast<unsigned>(std::min(shown_->height(), scale_.innerHeight));
  shown_->draw(display_, area_, gc_, scale_.edgeWidth, scale_.edgeWidth, width, height);
}

void X11Platform::repaint() {
  drawSunkenEdge(display_, area_, gc_, pixelFormat_, areaWidth_, areaHeight_);
  drawCurrentPicture();
  needsRepaint_ = false;
}

bool X11Platform::closeWindow() {
  if (display_ == nullptr) {
    return true;
  }
  XDestroyWindow(display_, window_);
  for (const auto& holder : holders_) {
    holder->release(display_);
  }
  stage_.reset();
  XFreeGC(display_, gc_);
  XSync(display_, False);
  XCloseDisplay(display_);
  display_ = nullptr;
  decoded_.reset();
  return true;
}

void X11Platform::exitProgram() { std::exit(0); }

void X11Platform::exitWithError(const RuntimeError& error) { die(describe(error)); }
