#include <cmath>

#include "layout.h"
#include "outlines.h"
#include "palette.h"
#include "parts.h"
#include "solids.h"

namespace zuk {

using namespace layout;

// For each cylinder: the connecting rod from its crank pin to the slider pin,
// the slider block that rides between two guide blocks, and the pin.
void addConnectingRodsAndSliders(Mesh& mesh) {
  for (std::size_t i = 0; i < kCylinderX.size(); ++i) {
    const double x = kCylinderX[i];
    const double angle = kCrankAngle[i];
    const Vec2 crankPin{kThrow * std::sin(angle), kThrow * std::cos(angle)};
    const double pinZ = sliderPinZ(i);
    const std::vector<Vec2> rod = hullOfCircles(crankPin, kPinRadius + 0.15, {0, pinZ}, 0.28, 48);
    addPrism(mesh, rod, acrossX({x - 0.2, 0, 0}), 0.4, kRodOrange);

    addBox(mesh, {x - 0.52, -0.55, pinZ - 0.45}, {x + 0.52, 0.75, pinZ + 0.55}, kSliderGreen);
    addPrism(mesh, circle({0, pinZ}, 0.13, 24), acrossX({x - 0.95, 0, 0}), 1.9, kPinYellow);
  }
}

}  // namespace zuk
