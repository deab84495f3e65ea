#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zuk {

// One picture of an icon file as the window system takes it: rows from the
// top, each pixel 0xAARRGGBB, 0 where the picture's mask leaves it
// transparent.
struct ArgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// Reads the pictures of a Windows icon file whose pictures are uncompressed
// palette bitmaps, in the order of its directory. Throws std::runtime_error
// on anything else.
std::vector<ArgbPicture> readIcoPictures(std::span<const std::uint8_t> bytes);

}  // namespace zuk
