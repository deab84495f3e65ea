#pragma once

#include <vector>

#include "mesh.h"
#include "vec3.h"

namespace zuk {

// Where a flat outline stands in space: outline point (x, y) goes to
// origin + x * u + y * v, and the solid grows from there along `along`.
struct Placement {
  Vec3 origin;
  Vec3 u;
  Vec3 v;
  Vec3 along;
};

// Outlines are drawn in the plane across one of the model's axes.
Placement acrossX(Vec3 origin);  // u = y, v = z, solid along x
Placement acrossZ(Vec3 origin);  // u = x, v = y, solid along z

// The solid swept by the band between `outer` and `inner` (polylines with
// the same number of points, point i of one facing point i of the other)
// when it moves `depth` along the placement's axis: both end faces, the wall
// along each polyline and, when the band is open, the walls at its two ends.
void addBand(Mesh& mesh, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, bool closed,
             const Placement& at, double depth, Rgb colour);

// A prism with the given closed outline, which must be star-shaped about its
// centroid (every convex outline is).
void addPrism(Mesh& mesh, const std::vector<Vec2>& outline, const Placement& at, double depth, Rgb colour);

// An axis-aligned box.
void addBox(Mesh& mesh, Vec3 low, Vec3 high, Rgb colour);

}  // namespace zuk
