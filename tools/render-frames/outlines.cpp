/*
 * Builds the flat outlines that the solid builders extrude: sampled circles and arcs, the convex
 * hull of two circles, a toothed gear profile, and a region's boundary paired point by point with
 * a hole's rim.
 */
#include "outlines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zuk {

// The angle steps by 2π/points from +x and stops short of a full turn, so the first point is not
// repeated at the end.
std::vector<Vec2> circle(Vec2 centre, double radius, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points; ++i) {
    const double a = 2 * std::numbers::pi * i / points;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

// Dividing by points - 1 makes both ends land exactly: 0 to π with 3 points gives 0, π/2 and π.
std::vector<Vec2> arc(Vec2 centre, double radius, double from, double to, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points; ++i) {
    const double a = from + (to - from) * i / (points - 1);
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

namespace {

// Twice the signed area of o, a, b: positive when a to b turns counter-clockwise about o.
double turn(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain: the convex hull, counter-clockwise.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull;
  // Drops the last point while it and p make no left turn, so collinear points are left out too;
  // floor stops the popping at the chain's start.
  const auto extend = [&hull](Vec2 p, std::size_t floor) {
    while (hull.size() >= floor && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
    hull.push_back(p);
  };
  for (const Vec2 p : points) extend(p, 2);  // lower chain
  // The upper chain may not pop back into the lower one, whose last point, the rightmost, must
  // stay.
  const std::size_t lower = hull.size() + 1;
  // Starts from the second-to-last point, since the last one already ends the lower chain.
  for (std::size_t i = points.size() - 1; i-- > 0;) extend(points[i], lower);  // upper chain
  hull.pop_back();                                                             // the first point again
  return hull;
}

}  // namespace

std::vector<Vec2> hullOfCircles(Vec2 a, double radiusA, Vec2 b, double radiusB, int pointsEach) {
  std::vector<Vec2> points = circle(a, radiusA, pointsEach);
  const std::vector<Vec2> more = circle(b, radiusB, pointsEach);
  points.insert(points.end(), more.begin(), more.end());
  return convexHull(points);
}

std::vector<Vec2> gearOutline(int teeth, double rootRadius, double tipRadius, double phase) {
  const double pitch = 2 * std::numbers::pi / teeth;
  // Half widths of a tooth at its root and at its tip, as parts of the pitch.
  constexpr double kRootHalf = 0.30;
  constexpr double kTipHalf = 0.13;
  std::vector<Vec2> out;
  const auto at = [&](double radius, double angle) {
    out.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  };
  // Five points a tooth: gap middle, root corner, two tip corners, root corner. With 20 teeth the
  // pitch is 18°, so the tip spans ±2.34° and the root ±5.4°.
  for (int i = 0; i < teeth; ++i) {
    const double centre = phase + pitch * i;
    at(rootRadius, centre - 0.5 * pitch);
    at(rootRadius, centre - kRootHalf * pitch);
    at(tipRadius, centre - kTipHalf * pitch);
    at(tipRadius, centre + kTipHalf * pitch);
    at(rootRadius, centre + kRootHalf * pitch);
  }
  return out;
}

namespace {

// How far the ray from `centre` at `angle` runs inside `region`.
double reach(const std::vector<Vec2>& region, Vec2 centre, double angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < region.size(); ++i) {
    const Vec2 a = region[i];
    const Vec2 b = region[(i + 1) % region.size()];
    const Vec2 e{b.x - a.x, b.y - a.y};
    const double denominator = d.x * e.y - d.y * e.x;
    // An edge parallel to the ray has no single crossing.
    if (denominator == 0) continue;
    const Vec2 w{a.x - centre.x, a.y - centre.y};
    const double t = (w.x * e.y - w.y * e.x) / denominator;  // along the ray
    const double s = (w.x * d.y - w.y * d.x) / denominator;  // along the edge
    // The slack keeps a ray through a corner from slipping between both edges; the nearest hit is
    // kept, and infinity is returned when nothing is hit.
    if (t > 0 && s >= -1e-9 && s <= 1 + 1e-9) nearest = std::min(nearest, t);
  }
  return nearest;
}

}  // namespace

HoleBand cutHole(const std::vector<Vec2>& region, Vec2 centre, double radius, int points) {
  std::vector<double> angles;
  angles.reserve(static_cast<std::size_t>(points) + region.size());
  for (int i = 0; i < points; ++i) angles.push_back(2 * std::numbers::pi * i / points);
  // Rays through the corners make the boundary polyline pass exactly through them.
  for (const Vec2 corner : region) {
    const double angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
    angles.push_back(angle < 0 ? angle + 2 * std::numbers::pi : angle);
  }
  // Angles lie in [0, 2π) and are sorted, so both polylines go round in the same order and each
  // boundary point pairs with the rim point on its ray.
  std::ranges::sort(angles);
  HoleBand band;
  for (const double angle : angles) {
    const double distance = reach(region, centre, angle);
    band.boundary.push_back({centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)});
    band.rim.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return band;
}

}  // namespace zuk
