// The yield to pending window events: every X event that is pending goes to
// its handler in the order of arrival, through a table indexed by event type.
#include <X11/Xutil.h>

#include <cstdint>

#include "x11_platform.h"

namespace zuk {

namespace {

// The mouse buttons and modifier keys held during a move, as the area's
// MouseMove handler receives them: left 1, right 2, middle 4; shift 1,
// control 2, alt 4.
std::int16_t buttonState(unsigned state) {
  return static_cast<std::int16_t>(((state & Button1Mask) != 0 ? 1 : 0) | ((state & Button3Mask) != 0 ? 2 : 0) |
                                   ((state & Button2Mask) != 0 ? 4 : 0));
}

std::int16_t shiftState(unsigned state) {
  return static_cast<std::int16_t>(((state & ShiftMask) != 0 ? 1 : 0) | ((state & ControlMask) != 0 ? 2 : 0) |
                                   ((state & Mod1Mask) != 0 ? 4 : 0));
}

constexpr unsigned kAnyButtonMask = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;

}  // namespace

// Returns once the server has drawn what was asked of it, so the frame set
// in this pass is on screen. Events that arrive meanwhile wait for the next
// yield.
void X11Platform::yieldToEvents() {
  while (XPending(display_.get()) > 0) {
    XEvent event;
    XNextEvent(display_.get(), &event);
    dispatch(event);
  }
  if (needsRepaint_) {
    repaint();
  }
  XSync(display_.get(), False);
}

void X11Platform::dispatch(XEvent& event) {
  if (event.type >= 0 && event.type < LASTEvent) {
    (this->*handlers_[static_cast<std::size_t>(event.type)])(event);
  }
}

void X11Platform::onNothing(XEvent&) {}

// One KeyPress for each Latin-1 byte that the key produces; keys that
// produce none (arrows, function keys, modifiers alone) reach no handler.
void X11Platform::onKey(XEvent& event) {
  char bytes[32];
  KeySym keysym = NoSymbol;
  const int count = XLookupString(&event.xkey, bytes, sizeof bytes, &keysym, nullptr);
  for (int i = 0; i < count; ++i) {
    events_->Picture1KeyPress(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i])));
  }
}

void X11Platform::onButtonPress(XEvent& event) {
  const XButtonEvent& button = event.xbutton;
  const auto outcome = clicks_.press(button.button, button.x, button.y, static_cast<std::uint32_t>(button.time));
  if (outcome == ClickDetector::Outcome::DoubleClick) {
    events_->Picture1DblClick();
  }
}

// The release makes a click when the pointer is still over the part of the
// area that the window shows.
void X11Platform::onButtonRelease(XEvent& event) {
  const XButtonEvent& button = event.xbutton;
  const bool overArea = button.x >= 0 && button.x < innerWidth_ && button.y >= 0 && button.y < innerHeight_;
  if (clicks_.release(button.button, overArea) == ClickDetector::Outcome::Click) {
    events_->Picture1Click();
  }
}

// Moves over the inner part; while a button pressed over the area is held
// the server sends every move to the area, wherever the pointer is, and
// those arrive too, their positions beyond the scale's ranges.
void X11Platform::onMotion(XEvent& event) {
  const XMotionEvent& motion = event.xmotion;
  const bool buttonHeld = (motion.state & kAnyButtonMask) != 0;
  if (!buttonHeld && !scale_.overInnerPart(motion.x, motion.y)) {
    return;  // over the sunken edge
  }
  events_->Picture1MouseMove(buttonState(motion.state), shiftState(motion.state), scale_.x(motion.x),
                             scale_.y(motion.y));
}

void X11Platform::onExpose(XEvent&) { needsRepaint_ = true; }

void X11Platform::onFocusIn(XEvent& event) {
  if (event.xfocus.window == window_->top() && event.xfocus.detail != NotifyInferior) {
    focusPictureArea();
  }
}

void X11Platform::onClientMessage(XEvent& event) {
  XClientMessageEvent& message = event.xclient;
  if (message.message_type != atoms_.wmProtocols) {
    return;
  }
  const auto protocol = static_cast<Atom>(message.data.l[0]);
  if (protocol == atoms_.netWmPing) {
    const Window root = DefaultRootWindow(display_.get());
    message.window = root;
    XSendEvent(display_.get(), root, False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
  } else if (protocol == atoms_.wmDeleteWindow) {
    // A close request from the window manager: a close box where the window
    // manager keeps one, a shortcut or a logout. It ends the program as ESC
    // does; closing the window on X11 cannot fail, so its result says nothing.
    closeWindow();
    endProgram();
  }
}

void X11Platform::onMappingChange(XEvent& event) { XRefreshKeyboardMapping(&event.xmapping); }

}  // namespace zuk
