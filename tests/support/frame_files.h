#pragma once

#include <string>

#include "window_facts.h"

using window_facts::kFrameCount;
using window_facts::kFrameSize;

// The committed file of frame i (0 to 23), relative to the assets folder:
// frames/image01.jpg for frame 0, held by Image1, to frames/image24.jpg.
std::string frameFile(int frame);
