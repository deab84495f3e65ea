#pragma once

#include <cstdint>

// How the X server wants the pixels of a true-colour visual laid out in an
// image: where red, green and blue sit in a pixel's value, how many bytes a
// pixel takes, and in which order they are stored.
struct PixelFormat {
  std::uint32_t redMask;
  std::uint32_t greenMask;
  std::uint32_t blueMask;
  int bytesPerPixel;          // 1, 2, 3 or 4
  bool mostSignificantFirst;  // the image byte order

  // The decoder's own pixels: blue, green, red, unused, which is 0xRRGGBB in
  // four bytes least significant first (a 24-bit visual on a little-endian
  // server).
  static constexpr PixelFormat decoderOrder() { return {0xFF0000, 0x00FF00, 0x0000FF, 4, false}; }

  // The value of the colour `rgb` (0xRRGGBB) in this format, each channel
  // rounded to the nearest level its mask allows.
  std::uint32_t pixel(std::uint32_t rgb) const;

  bool operator==(const PixelFormat&) const = default;
};
