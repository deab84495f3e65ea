#pragma once

#include <array>
#include <numbers>

// Where the parts of the mechanism sit, in model units. The crankshaft runs
// along x with its flange at the +x end; the pistons stand above it (+z);
// the gears and sliders are on the +y side, the broad plate on the -y side.
namespace zuk::layout {

constexpr double kDegree = std::numbers::pi / 180;

// The three cylinders along the row.
constexpr std::array<double, 3> kCylinderX{-3.2, 0.0, 3.2};

// The crankshaft: its pins' angles (from +z towards +y) in this one pose,
// the throw, and the radii of its journals and pins.
constexpr std::array<double, 3> kCrankAngle{30 * kDegree, 150 * kDegree, 270 * kDegree};
constexpr double kThrow = 0.8;
constexpr double kJournalRadius = 0.42;
constexpr double kPinRadius = 0.3;
constexpr double kWebInner = 0.25;  // a web's faces lie this far and
constexpr double kWebOuter = 0.55;  // this far from the cylinder's centre in x

// Connecting rods and the sliders they drive, which run on the plain rods
// straight above the crankshaft.
constexpr double kConnectingRodLength = 3.6;
constexpr double kRodLength = 2.0;  // slider pin to the underside of the crown

// Pistons: a crown centred between its plain rod (y = 0) and its rack.
constexpr double kCrownY = 0.75;
constexpr double kCrownRadius = 1.55;
constexpr double kCrownHeight = 0.9;
constexpr double kRackY = 1.5;  // centre of the rack's square bar
constexpr double kRackHalfWidth = 0.18;
constexpr double kRackLength = 7.0;

// Teeth: module, gear teeth, and the gear shaft, which runs beside the
// crankshaft at its height where the gears mesh with the racks.
constexpr double kModule = 0.12;
constexpr int kGearTeeth = 20;
constexpr double kPitchRadius = kModule * kGearTeeth / 2;
constexpr double kRackPitchY = kRackY + kRackHalfWidth + 1.25 * kModule;
constexpr double kGearShaftY = kRackPitchY + kPitchRadius;

// The frame: the plate behind the row and the blocks fixed to it.
constexpr double kPlateBack = -1.7;
constexpr double kPlateFront = -1.4;
constexpr double kPlateBottom = 1.7;
constexpr double kPlateTop = 3.25;
constexpr double kGuideTop = 4.6;

}  // namespace zuk::layout
