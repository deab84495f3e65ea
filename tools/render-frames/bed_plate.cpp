#include <algorithm>
#include <numbers>

#include "layout.h"
#include "outlines.h"
#include "palette.h"
#include "parts.h"
#include "solids.h"

namespace zuk {

using namespace layout;

namespace {

// Two halves of cut-open cylinder walls, side by side across the flanged end
// of the row, standing on a base block with their open sides outwards.
void addShells(Mesh& mesh) {
  constexpr double kX = 5.6;
  constexpr double kHeight = 2.2;
  constexpr double kOuter = 0.85;
  constexpr double kInner = 0.72;
  addBox(mesh, {4.7, kPlateBack, kPlateTop - 0.35}, {kX + 0.4, 2.5, kPlateTop}, kFrameAmber);
  for (const double y : {-0.1, 1.6}) {
    const double from = std::numbers::pi / 2;
    const double to = 3 * std::numbers::pi / 2;
    addBand(mesh, arc({kX, y}, kOuter, from, to, 33), arc({kX, y}, kInner, from, to, 33), false,
            acrossZ({0, 0, kPlateTop}), kHeight, kPinYellow);
  }
}

}  // namespace

void addBedPlate(Mesh& mesh) {
  // The broad plate along the row.
  addBox(mesh, {-5.3, kPlateBack, kPlateBottom}, {6.0, kPlateFront, kPlateTop}, kFrameAmber);
  // Guide blocks on either side of each slider.
  for (const double x : kCylinderX) {
    for (const double side : {-1.0, 1.0}) {
      const double inner = x + side * 0.52;
      const double outer = x + side * 0.75;
      addBox(mesh, {std::min(inner, outer), kPlateFront, kPlateBottom}, {std::max(inner, outer), 0.3, kGuideTop},
             kFrameAmber);
    }
  }
  // Bearing blocks across both shafts, hung from the plate.
  for (const double x : {-4.6, -1.6, 1.6, 4.6}) {
    addBox(mesh, {x - 0.3, kPlateBack, -0.55}, {x + 0.3, kGearShaftY + 0.6, 0.55}, kFrameAmber);
    addBox(mesh, {x - 0.3, kPlateBack, 0.55}, {x + 0.3, kPlateFront, kPlateBottom}, kFrameAmber);
  }
  addShells(mesh);
}

}  // namespace zuk
