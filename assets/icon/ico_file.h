#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zuk {

// One picture of a Windows .ico file, decoded.
struct IcoPicture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;             // 1 or 4
  int colourCount = 0;              // entries in its palette
  std::vector<std::uint32_t> argb;  // row-major, top row first, 0xAARRGGBB;
                                    // transparent pixels are 0
};

// Decodes the pictures of an .ico file whose pictures are uncompressed
// palette bitmaps of 1 or 4 bits a pixel with their transparency masks.
// Throws std::runtime_error on anything else or on truncated data.
std::vector<IcoPicture> decodeIco(std::span<const std::uint8_t> bytes);

}  // namespace zuk
