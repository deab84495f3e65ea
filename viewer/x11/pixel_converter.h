#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pixel_format.h"

// Turns decoded pixels (blue, green, red, unused) into the pixels of a
// true-colour format, in place: each row keeps its start and its length in
// bytes, and its pixels are packed from the start on, `bytesPerPixel` each.
class PixelConverter {
 public:
  explicit PixelConverter(const PixelFormat& format);

  // Converts `width` by `height` pixels, rows of `rowBytes` bytes.
  void convert(std::uint8_t* pixels, int width, int height, std::size_t rowBytes) const;

 private:
  std::array<std::uint32_t, 256> red_{};  // a channel's bits for each 8-bit level
  std::array<std::uint32_t, 256> green_{};
  std::array<std::uint32_t, 256> blue_{};
  int bytesPerPixel_;
  bool mostSignificantFirst_;
};
