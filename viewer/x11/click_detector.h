#pragma once

#include <cstdint>

namespace zuk {

// Turns the presses and releases of the pointer's buttons over the picture
// area into clicks and double-clicks. A click is a press and a release of
// the left button over the area. A second press of the left button within
// the double-click time of the press before it, and within the double-click
// distance of it, is a double-click: the first click has then already been
// reported as a click. Times are the X server's millisecond timestamps,
// which wrap around after 32 bits. The middle and right buttons are never
// clicks and break a double-click; wheel steps (buttons 4 to 7) are ignored.
class ClickDetector {
 public:
  enum class Outcome { Nothing, Click, DoubleClick };

  ClickDetector(std::uint32_t doubleClickTime, int doubleClickDistance)
      : doubleClickTime_(doubleClickTime), doubleClickDistance_(doubleClickDistance) {}

  Outcome press(unsigned button, int x, int y, std::uint32_t time);
  // `overArea`: the pointer is over the visible part of the area.
  Outcome release(unsigned button, bool overArea);

 private:
  std::uint32_t doubleClickTime_;
  int doubleClickDistance_;
  bool leftHeld_ = false;
  bool haveFirstPress_ = false;  // a left press that a second one may join
  int firstX_ = 0;
  int firstY_ = 0;
  std::uint32_t firstTime_ = 0;
};

}  // namespace zuk
