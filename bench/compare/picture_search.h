#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zuk {

// Finds a frame shown at its own size somewhere in a grab of the screen,
// whichever program decoded it: a few hundred sample points of the frame's
// middle 500 by 500 pixels (the part every viewer here shows, even one that
// clips the picture's edges) must match within a tolerance that covers the
// small differences between JPEG decoders.
class PictureSearch {
 public:
  // `frame`: 700 by 700 four-byte pixels, blue, green, red, unused.
  explicit PictureSearch(const std::vector<std::uint8_t>& frame);

  struct Offset {
    int x;
    int y;
  };

  // Where the frame's top left corner lies in the grab (32-bit pixels of
  // `width` by `height`, rows of `rowBytes`), which may be outside it.
  std::optional<Offset> find(const std::uint8_t* pixels, int width, int height, int rowBytes) const;

 private:
  struct Point {
    int x;
    int y;
    std::uint8_t blue;
    std::uint8_t green;
    std::uint8_t red;
  };

  std::vector<Point> points_;  // the first few are tried first, at every offset
};

}  // namespace zuk
