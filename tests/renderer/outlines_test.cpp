#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "outlines.h"

namespace zuk {

namespace {

double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

TEST(HullOfCircles, IsConvexAndHoldsBothCircles) {
  const Vec2 a{0, 0};
  const Vec2 b{0.4, 0.7};
  const std::vector<Vec2> hull = hullOfCircles(a, 0.6, b, 0.45, 48);
  ASSERT_GE(hull.size(), 3u);
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2 p = hull[i];
    const Vec2 q = hull[(i + 1) % hull.size()];
    EXPECT_GT(cross(p, q, hull[(i + 2) % hull.size()]), 0) << "turns the wrong way at " << i;
    for (const Vec2 inside : circle(a, 0.6, 48)) EXPECT_GE(cross(p, q, inside), -1e-12);
    for (const Vec2 inside : circle(b, 0.45, 48)) EXPECT_GE(cross(p, q, inside), -1e-12);
  }
}

// A flange sector with its hole: the band must meet every corner of the
// sector, or the faces leave slits through which the background shows.
TEST(CutHole, ReachesEveryCornerOfTheRegionAndKeepsTheRimRound) {
  const std::vector<Vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const Vec2 centre{0.2, -0.1};
  const HoleBand band = cutHole(square, centre, 0.3, 16);
  ASSERT_EQ(band.boundary.size(), band.rim.size());
  for (const Vec2 corner : square) {
    bool met = false;
    for (const Vec2 p : band.boundary)
      met = met || (std::abs(p.x - corner.x) < 1e-9 && std::abs(p.y - corner.y) < 1e-9);
    EXPECT_TRUE(met) << corner.x << "," << corner.y;
  }
  for (const Vec2 p : band.boundary) {
    EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), 1.0, 1e-9) << "off the square's edge";
  }
  for (std::size_t i = 0; i < band.rim.size(); ++i) {
    EXPECT_NEAR(std::hypot(band.rim[i].x - centre.x, band.rim[i].y - centre.y), 0.3, 1e-9);
    if (i > 0) {  // in order round the hole
      EXPECT_GE(cross(centre, band.rim[i - 1], band.rim[i]), 0);
    }
  }
}

TEST(GearOutline, HasItsTeethBetweenRootAndTipAndOneOnThePhase) {
  const std::vector<Vec2> gear = gearOutline(20, 0.9, 1.3, 0.5);
  EXPECT_EQ(gear.size(), 100u);  // five corners a tooth
  for (const Vec2 p : gear) {
    const double r = std::hypot(p.x, p.y);
    EXPECT_TRUE(std::abs(r - 0.9) < 1e-9 || std::abs(r - 1.3) < 1e-9) << r;
  }
  // The tip corners of the first tooth straddle the phase angle.
  const double a = std::atan2(gear[2].y, gear[2].x);
  const double b = std::atan2(gear[3].y, gear[3].x);
  EXPECT_NEAR((a + b) / 2, 0.5, 1e-9);
  EXPECT_LT(a, 0.5);
  EXPECT_GT(b, 0.5);
}

}  // namespace

}  // namespace zuk
