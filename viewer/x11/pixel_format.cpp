#include "pixel_format.h"

#include <bit>

namespace zuk {

namespace {

// One colour channel of a true-colour pixel: the run of bits that its mask
// sets. Places an 8-bit level there, scaled to the channel's own levels.
class PixelChannel {
 public:
  explicit constexpr PixelChannel(std::uint32_t mask)
      : shift_(mask == 0 ? 0 : std::countr_zero(mask)), maximum_(mask == 0 ? 0 : mask >> std::countr_zero(mask)) {}

  // The channel's bits for `level` (0 to 255), rounded to the nearest.
  constexpr std::uint32_t place(std::uint32_t level) const {
    return static_cast<std::uint32_t>((std::uint64_t{level} * maximum_ + 127) / 255) << shift_;
  }

 private:
  int shift_;
  std::uint32_t maximum_;  // the channel's highest level
};

}  // namespace

std::uint32_t PixelFormat::pixel(std::uint32_t rgb) const {
  return PixelChannel(redMask).place((rgb >> 16) & 0xFF) | PixelChannel(greenMask).place((rgb >> 8) & 0xFF) |
         PixelChannel(blueMask).place(rgb & 0xFF);
}

PixelConverter::PixelConverter(const PixelFormat& format)
    : bytesPerPixel_(format.bytesPerPixel), mostSignificantFirst_(format.mostSignificantFirst) {
  const PixelChannel red(format.redMask);
  const PixelChannel green(format.greenMask);
  const PixelChannel blue(format.blueMask);
  for (std::uint32_t level = 0; level < 256; ++level) {
    red_[level] = red.place(level);
    green_[level] = green.place(level);
    blue_[level] = blue.place(level);
  }
}

// A pixel is read whole before its bytes are written, and never ends past
// the start of the next decoded pixel, so converting in place from the front
// reads only pixels not yet overwritten.
void PixelConverter::convert(std::uint8_t* pixels, int width, int height, std::size_t rowBytes) const noexcept {
  const auto bytes = static_cast<std::size_t>(bytesPerPixel_);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
      const std::uint8_t* decoded = row + x * 4;
      const std::uint32_t value = blue_[decoded[0]] | green_[decoded[1]] | red_[decoded[2]];
      std::uint8_t* out = row + x * bytes;
      for (std::size_t i = 0; i < bytes; ++i) {
        const std::size_t shift = 8 * (mostSignificantFirst_ ? bytes - 1 - i : i);
        out[i] = static_cast<std::uint8_t>(value >> shift);
      }
    }
  }
}

}  // namespace zuk
