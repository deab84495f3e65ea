#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace zuk {

// The picture as a baseline JFIF 1.01 file: 100 by 100 dots per inch, no
// thumbnail, quality 96 tables, luminance sampled 2x2 and chrominance 1x1,
// the standard Huffman tables, one interleaved scan, no restart markers and
// no other segments. The same picture always gives the same bytes.
std::vector<std::uint8_t> encodeJpeg(const Image& image);

}  // namespace zuk
