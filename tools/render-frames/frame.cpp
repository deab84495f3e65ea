#include <algorithm>
#include <numbers>

#include "layout.h"
#include "outlines.h"
#include "palette.h"
#include "parts.h"
#include "solids.h"

using namespace layout;

namespace {

// Two halves of cut-open cylinder walls, standing on a base block at the
// flanged end of the row with their open sides towards the gears.
void addShells(Mesh& mesh) {
  constexpr double kBottom = kPlateTop;
  constexpr double kHeight = 2.2;
  constexpr double kOuter = 0.85;
  constexpr double kInner = 0.72;
  addBox(mesh, {4.7, kPlateBack, kPlateTop - 0.35}, {8.1, 0.1, kPlateTop}, kFrameAmber);
  for (const double x : {5.55, 7.25}) {
    const double from = std::numbers::pi;
    const double to = 2 * std::numbers::pi;
    addBand(mesh, arc({x, 0}, kOuter, from, to, 33), arc({x, 0}, kInner, from, to, 33), false,
            acrossZ({0, 0, kBottom}), kHeight, kShellYellow);
  }
}

}  // namespace

void addFrame(Mesh& mesh) {
  // The broad plate along the row.
  addBox(mesh, {-5.3, kPlateBack, kPlateBottom}, {8.1, kPlateFront, kPlateTop}, kFrameAmber);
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
