#pragma once

#include <vector>

#include "vec3.h"

namespace zuk {

// Flat outlines, as closed or open polylines, for the solids of the model.

// A circle of the given radius about `centre`, as `points` points
// counter-clockwise from the +x direction.
std::vector<Vec2> circle(Vec2 centre, double radius, int points);

// An arc from angle `from` to angle `to`, both ends included.
std::vector<Vec2> arc(Vec2 centre, double radius, double from, double to, int points);

// The convex outline around two circles: the shape of a crank web or of a
// connecting rod.
std::vector<Vec2> hullOfCircles(Vec2 a, double radiusA, Vec2 b, double radiusB, int pointsEach);

// A spur gear about the origin: `teeth` trapezoid teeth between the root and
// tip radii, a tooth pointing along angle `phase`.
std::vector<Vec2> gearOutline(int teeth, double rootRadius, double tipRadius, double phase);

// A round hole of the given radius about `centre` cut from `region`, a closed
// outline star-shaped about `centre`: the region's boundary and the hole's
// rim as two polylines for addBand, paired along rays from `centre`. The rays
// go through every corner of the region and at least `points` even angles.
struct HoleBand {
  std::vector<Vec2> boundary;
  std::vector<Vec2> rim;
};
HoleBand cutHole(const std::vector<Vec2>& region, Vec2 centre, double radius, int points);

}  // namespace zuk
