#include "icon_art.h"

#include <array>

namespace zuk {

namespace {

struct Point {
  double x;
  double y;
};

using Quad = std::array<Point, 4>;

// The slab on a 32-pixel grid: its front face and the thin upper edge that
// shows because the slab leans back.
constexpr Quad kFace{{{3, 13}, {21, 6}, {28, 20}, {10, 27}}};
constexpr Quad kEdge{{{5, 9.5}, {23, 2.5}, {21, 6}, {3, 13}}};
constexpr Point kShadowOffset{3, 3};

// The Windows 16-colour palette; the two-colour pictures use its black and white.
constexpr std::array<std::uint32_t, 16> kVgaPalette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kGrey = 8;
constexpr std::uint8_t kCyan = 14;
constexpr std::uint8_t kWhite = 15;

// True when p lies inside the convex quad q (either winding).
bool inside(const Quad& q, Point p) {
  int positive = 0;
  int negative = 0;
  for (std::size_t i = 0; i < q.size(); ++i) {
    const Point a = q[i];
    const Point b = q[(i + 1) % q.size()];
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) ++positive;
    if (cross < 0) ++negative;
  }
  return positive == 0 || negative == 0;
}

// Where the pixel (x, y) of a picture of the given size falls on the 32 grid.
Point gridPoint(int size, int x, int y) {
  const double scale = 32.0 / size;
  return {(x + 0.5) * scale, (y + 0.5) * scale};
}

bool onSlab(int size, int x, int y) {
  if (x < 0 || y < 0 || x >= size || y >= size) return false;
  const Point p = gridPoint(size, x, y);
  return inside(kFace, p) || inside(kEdge, p);
}

enum class Paint { Ground, Shadow, Face, Edge, Outline };

Paint paintAt(int size, int x, int y) {
  if (onSlab(size, x, y)) {
    const bool border =
        !onSlab(size, x - 1, y) || !onSlab(size, x + 1, y) || !onSlab(size, x, y - 1) || !onSlab(size, x, y + 1);
    if (border) return Paint::Outline;
    return inside(kEdge, gridPoint(size, x, y)) ? Paint::Edge : Paint::Face;
  }
  const Point p = gridPoint(size, x, y);
  if (inside(kFace, {p.x - kShadowOffset.x, p.y - kShadowOffset.y})) return Paint::Shadow;
  return Paint::Ground;
}

IndexedImage drawColour(int size) {
  IndexedImage image{size, {kVgaPalette.begin(), kVgaPalette.end()}, {}, {}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Paint paint = paintAt(size, x, y);
      const std::uint8_t index = paint == Paint::Shadow ? kGrey
                                 : paint == Paint::Face ? kWhite
                                 : paint == Paint::Edge ? kCyan
                                                        : kBlack;
      image.pixels.push_back(index);
      image.transparent.push_back(paint == Paint::Ground);
    }
  }
  return image;
}

// Two colours: the cyan edge turns black and the grey shadow a dither of black
// dots on the transparent ground.
IndexedImage drawMonochrome(int size) {
  IndexedImage image{size, {0x000000, 0xFFFFFF}, {}, {}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Paint paint = paintAt(size, x, y);
      const bool dot = paint == Paint::Shadow && (x + y) % 2 == 0;
      image.pixels.push_back(paint == Paint::Face ? 1 : 0);
      image.transparent.push_back(paint == Paint::Ground || (paint == Paint::Shadow && !dot));
    }
  }
  return image;
}

}  // namespace

std::vector<IndexedImage> drawIcon() { return {drawMonochrome(32), drawColour(32), drawColour(16)}; }

}  // namespace zuk
