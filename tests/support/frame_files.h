#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window_facts.h"

namespace zuk {

using window_facts::kFrameCount;
using window_facts::kFrameSize;

// The committed file of frame i (0 to 23), relative to the assets folder:
// frames/image01.jpg for frame 0, held by Image1, to frames/image24.jpg.
std::string frameFile(int frame);

// The committed file of frame i as a screen grab holds it: decoded by the
// tests' own decoding to 700 by 700 pixels of four bytes, blue, green, red,
// unused, rows of 2800 bytes. Throws when the file cannot be read or decoded
// or is of another size.
std::vector<std::uint8_t> framePixels(int frame);

}  // namespace zuk
