#include "window_placement.h"

#include <gtest/gtest.h>

// After gtest, whose own names X's macros (None) would replace.
#include <X11/X.h>

#include <ostream>
#include <vector>

namespace zuk {

void PrintTo(const ScreenArea& area, std::ostream* out) {
  *out << area.width << "x" << area.height << "+" << area.x << "+" << area.y;
}

namespace {

// Two monitors side by side on a screen of 2560 by 1024; the right one is
// shorter, so that below it the pointer is on neither.
constexpr ScreenArea kScreen{0, 0, 2560, 1024};
constexpr ScreenArea kLeft{0, 0, 1280, 1024};
constexpr ScreenArea kRight{1280, 0, 1280, 768};

TEST(OpeningArea, IsTheMonitorThatHoldsThePointer) {
  const std::vector<Monitor> monitors = {{kLeft, true}, {kRight, false}};
  const struct {
    ScreenPoint pointer;
    ScreenArea wanted;
  } cases[] = {
      {{2000, 400}, kRight}, {{300, 900}, kLeft}, {{1279, 767}, kLeft},  // the left one's last column
      {{1280, 0}, kRight},                                               // the right one's first column
      {{2559, 767}, kRight},                                             // the right one's last pixel
  };
  for (const auto& [pointer, wanted] : cases) {
    EXPECT_EQ(chooseOpeningArea(monitors, pointer, kScreen), wanted) << pointer.x << "," << pointer.y;
  }
}

TEST(OpeningArea, IsThePrimaryMonitorWhenNoneHoldsThePointer) {
  const std::vector<Monitor> rightPrimary = {{kLeft, false}, {kRight, true}};
  EXPECT_EQ(chooseOpeningArea(rightPrimary, ScreenPoint{2000, 900}, kScreen), kRight);  // below the right one
  EXPECT_EQ(chooseOpeningArea(rightPrimary, std::nullopt, kScreen), kRight);            // on another screen
  const std::vector<Monitor> nonePrimary = {{kRight, false}, {kLeft, false}};
  EXPECT_EQ(chooseOpeningArea(nonePrimary, ScreenPoint{2000, 900}, kScreen), kRight);  // the first listed
}

TEST(OpeningArea, IsTheWholeScreenWithoutMonitors) {
  EXPECT_EQ(chooseOpeningArea({}, ScreenPoint{2000, 400}, kScreen), kScreen);
}

TEST(WindowPlacement, CentresTheWindowWhereItFitsAndKeepsItsTopLeftCornerOnTheAreaWhereNot) {
  const struct {
    ScreenArea area;
    int x;
    int y;
    int gravity;
  } cases[] = {
      {{1280, 0, 1280, 1024}, 1280 + 288, 161, CenterGravity},  // (1280 - 703) / 2, (1024 - 702) / 2
      {{0, 0, 1024, 768}, 160, 33, CenterGravity},              // an odd pixel left over goes right and down
      {{100, 50, 703, 702}, 100, 50, CenterGravity},            // just fits
      {{0, 0, 800, 600}, 48, 0, NorthGravity},                  // too short: the top edge at the area's
      {{1280, 200, 640, 1024}, 1280, 361, WestGravity},         // too narrow: the left edge at the area's
      {{1280, 200, 702, 701}, 1280, 200, NorthWestGravity},     // one pixel short both ways
  };
  for (const auto& [area, x, y, gravity] : cases) {
    const WindowPlacement placement = placeWindow(area, 703, 702);
    EXPECT_EQ(placement.x, x) << ::testing::PrintToString(area);
    EXPECT_EQ(placement.y, y) << ::testing::PrintToString(area);
    EXPECT_EQ(placement.gravity, gravity) << ::testing::PrintToString(area);
  }
}

}  // namespace

}  // namespace zuk
