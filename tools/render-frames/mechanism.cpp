/*
 * Places the slider pins from the crank pose and assembles the whole model mesh from the part
 * builders.
 */
#include <cmath>

#include "layout.h"
#include "parts.h"

namespace zuk {

// The rod's fixed length sets the pin's height: crank angle 270° gives across -0.8 and height 0 +
// sqrt(12.96 - 0.64) ≈ 3.51.
double sliderPinZ(std::size_t cylinder) {
  const double angle = layout::kCrankAngle[cylinder];
  const double across = layout::kThrow * std::sin(angle);
  return layout::kThrow * std::cos(angle) +
         std::sqrt(layout::kConnectingRodLength * layout::kConnectingRodLength - across * across);
}

Mesh buildMechanism() {
  Mesh mesh;
  addCrankshaft(mesh);
  addPistons(mesh);
  addGearTrain(mesh);
  addConnectingRodsAndSliders(mesh);
  addBedPlate(mesh);
  return mesh;
}

}  // namespace zuk
