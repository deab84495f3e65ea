#include <cmath>

#include "layout.h"
#include "outlines.h"
#include "palette.h"
#include "parts.h"
#include "solids.h"

namespace zuk {

namespace {

using namespace layout;

constexpr int kRound = 64;

// A vertical round piece of the crown, from z0 to z1.
void addCrownSlice(Mesh& mesh, double x, double z0, double z1, double radius) {
  addPrism(mesh, circle({x, kCrownY}, radius, kRound), acrossZ({0, 0, z0}), z1 - z0, kPistonRed);
}

// The crown: a disc whose rim carries two ring grooves.
void addCrown(Mesh& mesh, double x, double bottom) {
  constexpr double kGrooveRadius = kCrownRadius - 0.12;
  const double top = bottom + kCrownHeight;
  addCrownSlice(mesh, x, bottom, top - 0.45, kCrownRadius);
  addCrownSlice(mesh, x, top - 0.45, top - 0.35, kGrooveRadius);
  addCrownSlice(mesh, x, top - 0.35, top - 0.25, kCrownRadius);
  addCrownSlice(mesh, x, top - 0.25, top - 0.15, kGrooveRadius);
  addCrownSlice(mesh, x, top - 0.15, top, kCrownRadius);
}

// The rack: a square bar hanging from the crown, toothed on its face towards
// the gear. Its teeth sit so that a gap is centred at the gear shaft's
// height, where the gear's tooth points at the rack.
void addRack(Mesh& mesh, double x, double top) {
  const double bottom = top - kRackLength;
  const double face = kRackY + kRackHalfWidth;
  addBox(mesh, {x - kRackHalfWidth, kRackY - kRackHalfWidth, bottom}, {x + kRackHalfWidth, face, top}, kPistonRed);

  const double pitch = std::numbers::pi * kModule;
  const double tip = kRackPitchY + kModule;
  const double rootHalf = pitch / 2 - 0.04;
  const double tipHalf = 0.05;
  for (int k = -20; k < 40; ++k) {
    const double centre = (k + 0.5) * pitch;
    if (centre - rootHalf < bottom || centre + rootHalf > top - 2.5) continue;
    const std::vector<Vec2> tooth{
        {face, centre - rootHalf}, {tip, centre - tipHalf}, {tip, centre + tipHalf}, {face, centre + rootHalf}};
    addPrism(mesh, tooth, acrossX({x - kRackHalfWidth, 0, 0}), 2 * kRackHalfWidth, kPistonRed);
  }
}

}  // namespace

void addPistons(Mesh& mesh) {
  for (std::size_t i = 0; i < kCylinderX.size(); ++i) {
    const double x = kCylinderX[i];
    const double crownBottom = sliderPinZ(i) + kRodLength;
    addCrown(mesh, x, crownBottom);
    // The plain rod, from the slider up to the crown.
    addPrism(mesh, circle({x, 0}, 0.17, 32), acrossZ({0, 0, sliderPinZ(i)}), kRodLength, kPistonRed);
    // A small pin fixes the plain rod in its boss under the crown.
    addPrism(mesh, circle({x, 0}, 0.3, 32), acrossZ({0, 0, crownBottom - 0.45}), 0.45, kPistonRed);
    addPrism(mesh, circle({0, crownBottom - 0.25}, 0.09, 16), acrossX({x - 0.42, 0, 0}), 0.84, kPinYellow);
    addRack(mesh, x, crownBottom);
  }
}

}  // namespace zuk
