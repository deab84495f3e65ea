#include <numbers>

#include "layout.h"
#include "outlines.h"
#include "palette.h"
#include "parts.h"
#include "solids.h"

namespace zuk {

using namespace layout;

// One spur gear for each rack, on a shaft beside the crankshaft. Each gear has
// a tooth pointing straight at its rack at the shaft's height, so that it
// falls into the rack's gap there.
void addGearTrain(Mesh& mesh) {
  constexpr double kShaftRadius = 0.22;
  constexpr double kHalfWidth = 0.25;
  const Vec2 centre{kGearShaftY, 0};
  addPrism(mesh, circle(centre, kShaftRadius, 32), acrossX({-5.0, 0, 0}), 10.0, kGearTeal);

  const std::vector<Vec2> teeth =
      gearOutline(kGearTeeth, kPitchRadius - 1.25 * kModule, kPitchRadius + kModule, std::numbers::pi);
  std::vector<Vec2> outline;
  std::vector<Vec2> hub;
  for (const Vec2 p : teeth) {
    outline.push_back({centre.x + p.x, centre.y + p.y});
    const double scale = kShaftRadius / std::hypot(p.x, p.y);
    hub.push_back({centre.x + scale * p.x, centre.y + scale * p.y});
  }
  for (const double x : kCylinderX) {
    addBand(mesh, outline, hub, true, acrossX({x - kHalfWidth, 0, 0}), 2 * kHalfWidth, kGearTeal);
  }
}

}  // namespace zuk
