#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zuk {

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

// Turns decoded pixels (blue, green, red, unused) into the pixels of a
// true-colour format, in place: each row keeps its start and its length in
// bytes, and its pixels are packed from the start on, `bytesPerPixel` each.
class PixelConverter {
 public:
  explicit PixelConverter(const PixelFormat& format);

  // Converts `width` by `height` pixels, rows of `rowBytes` bytes. Cannot
  // fail, so the decoding threads need not guard it.
  void convert(std::uint8_t* pixels, int width, int height, std::size_t rowBytes) const noexcept;

 private:
  std::array<std::uint32_t, 256> red_{};  // a channel's bits for each 8-bit level
  std::array<std::uint32_t, 256> green_{};
  std::array<std::uint32_t, 256> blue_{};
  int bytesPerPixel_;
  bool mostSignificantFirst_;
};

}  // namespace zuk
