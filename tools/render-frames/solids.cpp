/*
 * Builds solids as triangle lists for the mesh. Each outline point is mapped into space through a
 * Placement, and each face is a quad split into two triangles. addBand does all the sweeping.
 * addPrism reduces to it by collapsing the inner polyline onto the outline's centroid, and addBox
 * by passing a rectangle drawn across x.
 */
#include "solids.h"

namespace zuk {

namespace {

Vec3 place(const Placement& at, Vec2 p, double distance) {
  return at.origin + p.x * at.u + p.y * at.v + distance * at.along;
}

// The quad is split along the diagonal a to c, so the corners must go round the quad in order for
// both triangles to keep the same winding.
void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rgb colour) {
  mesh.push_back({a, b, c, colour});
  mesh.push_back({a, c, d, colour});
}

}  // namespace

Placement acrossX(Vec3 origin) { return {origin, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}}; }
Placement acrossZ(Vec3 origin) { return {origin, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }

void addBand(Mesh& mesh, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, bool closed,
             const Placement& at, double depth, Rgb colour) {
  const std::size_t n = outer.size();
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    // On a closed band j wraps to 0, joining the last point back to the first; an open band stops
    // one segment short of that.
    const std::size_t j = (i + 1) % n;
    for (const double d : {0.0, depth}) {  // the two end faces
      addQuad(mesh, place(at, outer[i], d), place(at, outer[j], d), place(at, inner[j], d), place(at, inner[i], d),
              colour);
    }
    for (const auto* line : {&outer, &inner}) {  // the walls
      const std::vector<Vec2>& p = *line;
      addQuad(mesh, place(at, p[i], 0), place(at, p[j], 0), place(at, p[j], depth), place(at, p[i], depth), colour);
    }
  }
  if (!closed) {
    // An open band gets caps at its first and last pairs of facing points.
    for (const std::size_t i : {std::size_t{0}, n - 1}) {
      addQuad(mesh, place(at, outer[i], 0), place(at, inner[i], 0), place(at, inner[i], depth),
              place(at, outer[i], depth), colour);
    }
  }
}

void addPrism(Mesh& mesh, const std::vector<Vec2>& outline, const Placement& at, double depth, Rgb colour) {
  Vec2 centre;
  for (const Vec2 p : outline) centre = {centre.x + p.x, centre.y + p.y};
  const double count = static_cast<double>(outline.size());
  centre = {centre.x / count, centre.y / count};
  // Every inner point is the centroid, so each end-face quad becomes a triangle fanning from it,
  // and the inner wall has zero area. A four-point square gives 32 triangles, half of them flat.
  addBand(mesh, outline, std::vector<Vec2>(outline.size(), centre), true, at, depth, colour);
}

void addBox(Mesh& mesh, Vec3 low, Vec3 high, Rgb colour) {
  // The rectangle lies in the y-z plane, with its corners in order round it, and is swept along x
  // from low.x.
  const std::vector<Vec2> rectangle{{low.y, low.z}, {high.y, low.z}, {high.y, high.z}, {low.y, high.z}};
  addPrism(mesh, rectangle, acrossX({low.x, 0, 0}), high.x - low.x, colour);
}

}  // namespace zuk
