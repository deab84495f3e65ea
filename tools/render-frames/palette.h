#pragma once

#include "mesh.h"

namespace zuk {

// The colours of the parts of the mechanism, saturated so that each part
// reads at a glance against the black background.
constexpr Rgb kPistonRed{230, 25, 25};
constexpr Rgb kRodOrange{255, 120, 0};
constexpr Rgb kFrameAmber{255, 175, 0};
constexpr Rgb kPinYellow{255, 235, 0};  // the pins and the shells
constexpr Rgb kSliderGreen{40, 235, 40};
constexpr Rgb kGearTeal{0, 160, 128};
constexpr Rgb kCrankCyan{0, 215, 255};

}  // namespace zuk
