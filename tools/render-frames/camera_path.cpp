#include "camera_path.h"

#include <numbers>

namespace zuk {

namespace {

// The axis of the turn, in camera space.
constexpr Vec3 kAxis{0.7938, 0.3601, -0.4900};

// Where the model's x, y and z axes point in frame 0, in camera space: the
// gears face the camera from above, the pistons towards the upper left, the
// flanged end towards the lower left.
constexpr Mat3 kFirstTurn{
    {Vec3{-0.4004, 0.4320, -0.8081}, Vec3{-0.7795, 0.3031, 0.5482}, Vec3{0.4818, 0.8494, 0.2154}}};

// The middle of the model, about which it turns.
constexpr Vec3 kPivot{1.0, 1.0, 2.8};
constexpr double kDistance = 28;

// The nearest rotation to m (rows made orthonormal), so that the rounded
// figures above give an exact rotation.
Mat3 orthonormalized(const Mat3& m) {
  const Vec3 r0 = normalized(m.rows[0]);
  const Vec3 r1 = normalized(m.rows[1] - dot(m.rows[1], r0) * r0);
  return {{r0, r1, cross(r0, r1)}};
}

}  // namespace

View viewOfFrame(int frame) {
  const double angle = 2 * std::numbers::pi * frame / kFrameCount;
  return {rotation(normalized(kAxis), angle) * orthonormalized(kFirstTurn), kPivot, kDistance};
}

}  // namespace zuk
