#pragma once

#include "mat3.h"
#include "vec3.h"
#include "window_facts.h"

namespace zuk {

using window_facts::kFrameCount;

// How the camera sees the model in one frame: camera-space position of a
// model point p is turn * (p - pivot) - (0, 0, distance); the camera looks
// along -z with +y up.
struct View {
  Mat3 turn;
  Vec3 pivot;
  double distance;
};

// The view of frame i (0 to 23). The model turns by 15 degrees a frame about
// one fixed axis, so frame 23 leads on to frame 0 by the same step as any
// other pair. The axis and the first turn are chosen so that the camera goes
// from the gear side over the piston crowns to the plate side, then round to
// the flanged end of the crankshaft and back.
View viewOfFrame(int frame);

}  // namespace zuk
