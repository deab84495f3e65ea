#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "decode_jpeg.h"

namespace zuk {

// The 24 committed frames, decoded from assets/frames/ by the tests' own
// decoding, to tell which frame the window shows and what it should look
// like.
class ReferenceFrames {
 public:
  ReferenceFrames();

  // The colour of frame `index` at (`x`, `y`), 0xRRGGBB.
  std::uint32_t rgbAt(int index, int x, int y) const;

  // The frame that `pixels` shows, 32-bit pixels in the order blue, green,
  // red, unused, of `width` by `height` (rows of `rowBytes`) grabbed from the
  // picture's top left corner on; none when no frame matches closely, as in
  // a grab torn between two.
  std::optional<int> identify(const std::uint8_t* pixels, int width, int height, int rowBytes) const;

 private:
  const std::vector<DecodedImage>& frames_;
};

}  // namespace zuk
