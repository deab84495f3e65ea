#pragma once

#include <cstdint>
#include <vector>

#include "vec3.h"

namespace zuk {

// A surface colour at full light, 8 bits a channel.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// One flat face of the model, in model space.
struct Triangle {
  Vec3 a;
  Vec3 b;
  Vec3 c;
  Rgb colour;
};

// The whole model: the surfaces of all its parts. Faces need no particular
// winding: the renderer lights whichever side faces the camera.
using Mesh = std::vector<Triangle>;

}  // namespace zuk
