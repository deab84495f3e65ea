#pragma once

#include <array>

#include "vec3.h"

namespace zuk {

// A 3x3 matrix, row by row; here always a rotation.
struct Mat3 {
  std::array<Vec3, 3> rows;
};

inline Vec3 operator*(const Mat3& m, const Vec3& v) {
  return {dot(m.rows[0], v), dot(m.rows[1], v), dot(m.rows[2], v)};
}

inline Mat3 operator*(const Mat3& a, const Mat3& b) {
  const Vec3 c0{b.rows[0].x, b.rows[1].x, b.rows[2].x};
  const Vec3 c1{b.rows[0].y, b.rows[1].y, b.rows[2].y};
  const Vec3 c2{b.rows[0].z, b.rows[1].z, b.rows[2].z};
  Mat3 out;
  for (std::size_t i = 0; i < 3; ++i) out.rows[i] = {dot(a.rows[i], c0), dot(a.rows[i], c1), dot(a.rows[i], c2)};
  return out;
}

// The rotation by `angle` radians about the unit vector `axis` (right-handed).
inline Mat3 rotation(const Vec3& axis, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1 - c;
  const auto [x, y, z] = axis;
  return {{Vec3{c + x * x * t, x * y * t - z * s, x * z * t + y * s},
           Vec3{y * x * t + z * s, c + y * y * t, y * z * t - x * s},
           Vec3{z * x * t - y * s, z * y * t + x * s, c + z * z * t}}};
}

}  // namespace zuk
