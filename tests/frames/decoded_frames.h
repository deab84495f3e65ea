#pragma once

#include <vector>

#include "decode_jpeg.h"

// The 24 committed frames, decoded once for all the tests that look at them.
const std::vector<DecodedImage>& decodedFrames();
