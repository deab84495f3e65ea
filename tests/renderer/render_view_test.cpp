/*
 * Checks renderView and viewOfFrame with small hand-built meshes seen through a camera that looks
 * down the z axis. Each rendering test builds a Mesh of coloured triangles, renders it into an
 * Image and reads single pixels or counts shaded bytes. The camera test compares the rotations of
 * consecutive frames, wrapping from the last frame back to the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "camera_path.h"
#include "rasterizer.h"

namespace zuk {

namespace {

// A camera straight down the z axis, the model's origin 10 units away.
View plainView() { return {{{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}}, {0, 0, 0}, 10}; }

// The rgb bytes hold three per pixel, row after row of width pixels; for example x=350, y=350 in a
// 700-wide image gives at = 3*(350*700+350) = 736050.
Rgb pixelAt(const Image& image, int x, int y) {
  const std::size_t at =
      3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x));
  return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

// A square facing the camera at height z, half size h, in one colour.
void addSquare(Mesh& mesh, double z, double h, Rgb colour) {
  // Both triangles share the diagonal from (-h,-h) to (h,h) and are wound the same way, so
  // together they cover the whole square.
  mesh.push_back({{-h, -h, z}, {h, -h, z}, {h, h, z}, colour});
  mesh.push_back({{-h, -h, z}, {h, h, z}, {-h, h, z}, colour});
}

// The red square (z=1, half size 1) lies over the middle of the blue one (z=-1, half size 2). The
// loop adds the squares in both orders, so the expected red centre cannot come from drawing order.
TEST(RenderView, DrawsTheNearerFaceWhereverFacesOverlapWhateverTheirOrder) {
  const Rgb red{200, 0, 0};
  const Rgb blue{0, 0, 200};
  for (const bool nearFirst : {true, false}) {
    Mesh mesh;
    if (nearFirst) addSquare(mesh, 1, 1, red);
    addSquare(mesh, -1, 2, blue);
    if (!nearFirst) addSquare(mesh, 1, 1, red);
    const Image image = renderView(mesh, plainView());
    ASSERT_EQ(image.width, 700);
    ASSERT_EQ(image.height, 700);
    const Rgb centre = pixelAt(image, kFrameSize / 2, kFrameSize / 2);
    EXPECT_GT(centre.r, 0) << "near first: " << nearFirst;
    EXPECT_EQ(centre.b, 0) << "near first: " << nearFirst;
    const Rgb corner = pixelAt(image, 0, 0);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "the background is black";
  }
}

TEST(RenderView, LightsBothSidesOfAFaceAndKeepsItsHue) {
  const Rgb amber{255, 175, 0};
  for (const bool flipped : {false, true}) {
    Mesh mesh;
    addSquare(mesh, 0, 1, amber);
    if (flipped) {
      // Swapping b and c reverses each triangle's winding, which flips the face's normal; the test
      // expects the same lit colour either way.
      for (Triangle& t : mesh) std::swap(t.b, t.c);
    }
    const Rgb p = pixelAt(renderView(mesh, plainView()), kFrameSize / 2, kFrameSize / 2);
    EXPECT_GT(p.r, 150) << "flipped: " << flipped;
    // The green-to-red ratio must stay near 175/255, so lighting may scale the colour but not
    // change its hue.
    EXPECT_NEAR(p.g / static_cast<double>(p.r), 175.0 / 255, 0.01);
    EXPECT_EQ(p.b, 0);
  }
}

TEST(RenderView, SmoothsEdgesWithShadesBetweenFaceAndBackground) {
  Mesh mesh;
  mesh.push_back({{-3, -3, 0}, {3, -2, 0}, {-3, 3, 0}, Rgb{0, 0, 240}});  // slanted edges
  const Image image = renderView(mesh, plainView());
  int between = 0;
  // Index 2, and every third byte after it, is a blue channel; the test needs more than 100 of
  // them strictly between 0 and 200.
  for (std::size_t i = 2; i < image.rgb.size(); i += 3) between += image.rgb[i] > 0 && image.rgb[i] < 200 ? 1 : 0;
  EXPECT_GT(between, 100);
}

// The angle of the rotation that takes a to b.
double angleBetween(const Mat3& a, const Mat3& b) {
  // For rotations a and b, b times a's transpose is the turn from a to b. Its trace is the sum of
  // dot products of matching rows, and equals 1 + 2cos(angle). Equal matrices give trace 3, so
  // acos(1) = 0. The clamp keeps rounding from pushing acos's argument outside [-1, 1].
  double trace = 0;  // of b times a's transpose
  for (std::size_t i = 0; i < 3; ++i) trace += dot(b.rows[i], a.rows[i]);
  return std::acos(std::clamp((trace - 1) / 2, -1.0, 1.0));
}

TEST(CameraPath, TurnsByTheSameStepFromEveryFrameIncluding23To0) {
  const double first = angleBetween(viewOfFrame(0).turn, viewOfFrame(1).turn);
  EXPECT_NEAR(first, std::numbers::pi / 12, 1e-9);  // 15 degrees
  for (int i = 0; i < kFrameCount; ++i) {
    // The modulo pairs the last frame with frame 0, so the wrap-around step must also match the
    // first step.
    EXPECT_NEAR(angleBetween(viewOfFrame(i).turn, viewOfFrame((i + 1) % kFrameCount).turn), first, 1e-9) << i;
  }
}

}  // namespace

}  // namespace zuk
