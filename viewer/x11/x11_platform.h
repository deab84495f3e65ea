#pragma once

#include <X11/Xlib.h>

#include <array>
#include <memory>
#include <vector>

#include "area_scale.h"
#include "click_detector.h"
#include "decoded_frames.h"
#include "frame_picture.h"
#include "picture_events.h"
#include "pixel_format.h"
#include "shared_memory_stage.h"
#include "platform.h"
#include "window_description.h"
#include "window_placement.h"

// The viewer's window on X11: the top-level window, the picture area
// `Picture1` as its child, the holders' pictures, and the event pump that
// turns X events into the area's handlers.
class X11Platform final : public Platform {
 public:
  // Decodes every holder's picture while it connects to the X server named
  // by DISPLAY, then builds the window, not yet shown. Throws StartupError.
  explicit X11Platform(const WindowDescription& description);
  ~X11Platform() override;
  X11Platform(const X11Platform&) = delete;
  X11Platform& operator=(const X11Platform&) = delete;

  // From now on the pump delivers the picture area's events to `events`.
  void setEvents(PictureEvents& events) { events_ = &events; }

  // Maps the window, centred on the monitor that held the pointer when the
  // program connected (window_placement.h says which and how), waits until the picture area
  // can be drawn on, draws its edge, and gives it the keyboard focus.
  void show();

  void yieldToEvents() override;
  PictureRef holderPicture(int holder) override;
  [[nodiscard]] bool setPicture(const PictureRef& picture) override;
  [[nodiscard]] bool closeWindow() override;

 protected:
  [[noreturn]] void exitProgram() override;
  [[noreturn]] void exitWithError(const RuntimeError& error) override;

 private:
  void openDisplay();
  void closeDisplay();
  void createWindows(const WindowDescription& description);
  void makePictures();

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
  void drawCurrentPicture();

  using EventHandler = void (X11Platform::*)(XEvent&);
  std::array<EventHandler, LASTEvent> handlers_{};

  std::unique_ptr<DecodedFrames> decoded_;
  Display* display_ = nullptr;
  int screen_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 0;
  ScreenArea openingArea_{};  // where the window opens
  PixelFormat pixelFormat_ = PixelFormat::decoderOrder();  // the visual's
  std::unique_ptr<SharedMemoryStage> stage_;
  Window window_ = None;
  Window area_ = None;
  GC gc_ = nullptr;
  Atom wmProtocols_ = None;
  Atom wmDeleteWindow_ = None;
  Atom netWmPing_ = None;

  int innerWidth_ = 0;
  int innerHeight_ = 0;
  int areaWidth_ = 0;
  int areaHeight_ = 0;
  AreaScale scale_{};
  ClickDetector clicks_;

  std::vector<std::shared_ptr<FramePicture>> holders_;
  std::shared_ptr<const FramePicture> shown_;
  bool needsRepaint_ = false;
  PictureEvents* events_ = nullptr;
};
