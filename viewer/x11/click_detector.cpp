/*
 * Tracks whether the left button is held and which earlier left press a second one may join, so
 * that each press and each release gives a click, a double-click or nothing.
 */
#include "click_detector.h"

#include <cstdlib>

namespace zuk {

namespace {

constexpr unsigned kLeftButton = 1;
constexpr unsigned kFirstWheelButton = 4;
constexpr unsigned kLastWheelButton = 7;

bool isWheel(unsigned button) { return button >= kFirstWheelButton && button <= kLastWheelButton; }

}  // namespace

// Wheel steps return before any state changes. A right or middle press forgets the first press, so
// the next left press can only begin a new pair.
ClickDetector::Outcome ClickDetector::press(unsigned button, int x, int y, std::uint32_t time) {
  if (isWheel(button)) {
    return Outcome::Nothing;
  }
  if (button != kLeftButton) {
    haveFirstPress_ = false;
    leftHeld_ = false;
    return Outcome::Nothing;
  }
  const std::uint32_t elapsed = time - firstTime_;  // modulo 2^32: right across the wrap
  const bool joins = haveFirstPress_ && elapsed <= doubleClickTime_ && std::abs(x - firstX_) <= doubleClickDistance_ &&
                     std::abs(y - firstY_) <= doubleClickDistance_;
  // For example, with a double-click time of 400, a first press at 1000 and a second at 1300
  // within the distance give DoubleClick, while a second press at 1500 becomes a new first press.
  // A joined press clears the first press, so a third press starts over.
  if (joins) {
    haveFirstPress_ = false;
    leftHeld_ = false;  // its release makes no click
    return Outcome::DoubleClick;
  }
  haveFirstPress_ = true;
  firstX_ = x;
  firstY_ = y;
  firstTime_ = time;
  leftHeld_ = true;
  return Outcome::Nothing;
}

ClickDetector::Outcome ClickDetector::release(unsigned button, bool overArea) {
  // A release with no left press of its own, as after a double-click, gives nothing.
  if (button != kLeftButton || !leftHeld_) {
    return Outcome::Nothing;
  }
  leftHeld_ = false;
  return overArea ? Outcome::Click : Outcome::Nothing;
}

}  // namespace zuk
