#include "click_detector.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zuk {

namespace {

using Outcome = ClickDetector::Outcome;

constexpr unsigned kLeft = 1;

// A press and a release of `button` at (`x`, `y`) and time `time`: what the
// release made, or the press when it made a double-click, whose release
// then makes nothing more.
Outcome click(ClickDetector& detector, unsigned button, int x, int y, std::uint32_t time, bool overArea = true) {
  const Outcome pressed = detector.press(button, x, y, time);
  const Outcome released = detector.release(button, overArea);
  if (pressed == Outcome::DoubleClick) {
    EXPECT_EQ(released, Outcome::Nothing) << "the release of the double-click's second press";
    return pressed;
  }
  EXPECT_EQ(pressed, Outcome::Nothing) << "a press that is no double-click";
  return released;
}

TEST(ClickDetector, PressAndReleaseOfTheLeftButtonOverTheAreaIsAClick) {
  ClickDetector detector(500, 4);
  EXPECT_EQ(click(detector, kLeft, 10, 10, 1000), Outcome::Click);
  EXPECT_EQ(click(detector, kLeft, 300, 10, 1100, false), Outcome::Nothing);  // released outside
}

TEST(ClickDetector, SecondPressNearInTimeAndPlaceIsADoubleClick) {
  struct Case {
    std::uint32_t secondTime;
    int secondX;
    int secondY;
    Outcome second;
  };
  for (const Case& c : {Case{1500, 10, 10, Outcome::DoubleClick}, Case{1501, 10, 10, Outcome::Click},
                        Case{1200, 14, 6, Outcome::DoubleClick}, Case{1200, 15, 10, Outcome::Click},
                        Case{1200, 10, 5, Outcome::Click}}) {
    ClickDetector detector(500, 4);
    ASSERT_EQ(click(detector, kLeft, 10, 10, 1000), Outcome::Click);
    EXPECT_EQ(click(detector, kLeft, c.secondX, c.secondY, c.secondTime), c.second)
        << "second press at " << c.secondX << "," << c.secondY << " t=" << c.secondTime;
  }
}

TEST(ClickDetector, ServerTimeWrapsAroundBetweenTheTwoPresses) {
  ClickDetector detector(500, 4);
  ASSERT_EQ(click(detector, kLeft, 10, 10, 0xFFFFFF00U), Outcome::Click);
  EXPECT_EQ(click(detector, kLeft, 10, 10, 0x00000010U), Outcome::DoubleClick);
}

// Nothing is left over from the double-click: a later release alone makes
// no click.
TEST(ClickDetector, ThirdQuickPressStartsAFreshClick) {
  ClickDetector detector(500, 4);
  ASSERT_EQ(click(detector, kLeft, 10, 10, 1000), Outcome::Click);
  ASSERT_EQ(click(detector, kLeft, 10, 10, 1100), Outcome::DoubleClick);
  EXPECT_EQ(detector.release(kLeft, true), Outcome::Nothing);
  EXPECT_EQ(click(detector, kLeft, 10, 10, 1200), Outcome::Click);
  EXPECT_EQ(detector.release(kLeft, true), Outcome::Nothing);
}

// The release of the first press may never come, as when another client
// grabs the pointer in between: the second press still joins it, and the
// button it holds is not taken for one whose release makes a click.
TEST(ClickDetector, DoubleClickAfterALostReleaseMakesNoClickOnItsRelease) {
  ClickDetector detector(500, 4);
  ASSERT_EQ(detector.press(kLeft, 10, 10, 1000), Outcome::Nothing);
  ASSERT_EQ(detector.press(kLeft, 10, 10, 1100), Outcome::DoubleClick);
  EXPECT_EQ(detector.release(kLeft, true), Outcome::Nothing);
  EXPECT_EQ(click(detector, kLeft, 10, 10, 1200), Outcome::Click);
}

TEST(ClickDetector, OtherButtonsAreNoClicksAndTheWheelIsIgnored) {
  ClickDetector detector(500, 4);
  for (const unsigned button : {2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    EXPECT_EQ(click(detector, button, 10, 10, 1000), Outcome::Nothing) << "button " << button;
  }
  // The wheel between two clicks leaves the double-click whole; the
  // middle or right button breaks it.
  ASSERT_EQ(click(detector, kLeft, 10, 10, 2000), Outcome::Click);
  click(detector, 4, 10, 10, 2050);
  EXPECT_EQ(click(detector, kLeft, 10, 10, 2100), Outcome::DoubleClick);
  ASSERT_EQ(click(detector, kLeft, 10, 10, 3000), Outcome::Click);
  click(detector, 3, 10, 10, 3050);
  EXPECT_EQ(click(detector, kLeft, 10, 10, 3100), Outcome::Click);
}

}  // namespace

}  // namespace zuk
