#pragma once

#include <string>

constexpr int kFrameCount = 24;
constexpr int kFrameSize = 700;

// The committed file of frame i (0 to 23), relative to the assets folder:
// frames/image01.jpg for frame 0, held by Image1, to frames/image24.jpg.
std::string frameFile(int frame);
