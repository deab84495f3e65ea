#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>

#include "area_scale.h"
#include "click_detector.h"
#include "frame_projector.h"
#include "picture_events.h"
#include "pixel_format.h"
#include "platform.h"
#include "window_atoms.h"
#include "window_description.h"
#include "x11_window.h"
#include "x_owners.h"
#include "xsettings_parser.h"

namespace zuk {

// The viewer's window on X11 at work: it shows the pictures that its
// projector holds in the window, and its event pump turns X events into the
// picture area's handlers. x11_start.h makes one.
class X11Platform final : public Platform {
 public:
  // Takes over the connection, the window built on it (not yet shown, in
  // pixels of `format`) and the projector of its frames; `doubleClick` is
  // the desktop's setting and `description` what the window was built from.
  X11Platform(DisplayConnection display, X11Window window, FrameProjector projector, const PixelFormat& format,
              DoubleClick doubleClick, const WindowDescription& description);
  X11Platform(const X11Platform&) = delete;
  X11Platform& operator=(const X11Platform&) = delete;

  // From now on the pump delivers the picture area's events to `events`.
  void setEvents(PictureEvents& events) { events_ = &events; }

  // Maps the window, waits until the picture area can be drawn on, draws
  // its edge, and gives it the keyboard focus.
  void show();

  void yieldToEvents() override;
  PictureRef holderPicture(int holder) override;
  [[nodiscard]] bool setPicture(const PictureRef& picture) override;
  // Always true: on X11 letting go of the window cannot fail.
  bool closeWindow() override;

 protected:
  [[noreturn]] void exitProgram() override;
  [[noreturn]] void exitWithError(const RuntimeError& error) override;

 private:
  void dispatch(XEvent& event);
  void onKey(XEvent& event);
  void onButtonPress(XEvent& event);
  void onButtonRelease(XEvent& event);
  void onMotion(XEvent& event);
  void onExpose(XEvent& event);
  void onFocusIn(XEvent& event);
  void onClientMessage(XEvent& event);
  void onMappingChange(XEvent& event);
  void onNothing(XEvent& event);

  void focusPictureArea();
  void repaint();

  using EventHandler = void (X11Platform::*)(XEvent&);
  std::array<EventHandler, LASTEvent> handlers_{};

  // Declared in the order they were made, so that the connection goes last;
  // closeWindow lets go of all three.
  DisplayConnection display_;
  std::optional<X11Window> window_;
  std::optional<FrameProjector> projector_;

  PixelFormat format_;  // the window's
  WindowAtoms atoms_;   // the window's, kept past closeWindow

  int innerWidth_ = 0;  // the window's, which the picture area shares
  int innerHeight_ = 0;
  int areaHeight_ = 0;
  AreaScale scale_{};
  ClickDetector clicks_;

  bool needsRepaint_ = false;
  PictureEvents* events_ = nullptr;
};

}  // namespace zuk
