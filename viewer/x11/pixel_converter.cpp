#include "pixel_converter.h"

#include "pixel_channel.h"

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
void PixelConverter::convert(std::uint8_t* pixels, int width, int height, std::size_t rowBytes) const {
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
