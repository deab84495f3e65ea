#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A decoded picture, 8-bit RGB, row by row from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  int components = 0;  // in the file
  std::vector<std::uint8_t> rgb;
};

// Decodes a JPEG file with libjpeg-turbo. Throws std::runtime_error with the
// library's message when the data cannot be decoded.
DecodedImage decodeJpeg(std::span<const std::uint8_t> bytes);
