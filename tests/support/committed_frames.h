#pragma once

#include <vector>

#include "decode_jpeg.h"

namespace zuk {

// The 24 committed frames, assets/frames/image01.jpg to image24.jpg, decoded
// once by the tests' own decoding for all the tests that look at them.
const std::vector<DecodedImage>& committedFrames();

}  // namespace zuk
