#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zuk {

// A decoded picture, 8-bit RGB, row by row from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  int components = 0;  // in the file
  std::vector<std::uint8_t> rgb;

  std::uint32_t rgbAt(int x, int y) const;  // 0xRRGGBB
};

// Decodes a JPEG file with libjpeg-turbo straight to RGB, a path of the
// tests' own beside the viewer's decoder. Throws std::runtime_error with the
// library's message when the data cannot be decoded.
DecodedImage decodeJpegRgb(std::span<const std::uint8_t> bytes);

}  // namespace zuk
