#include "pixel_format.h"

#include "pixel_channel.h"

std::uint32_t PixelFormat::pixel(std::uint32_t rgb) const {
  return PixelChannel(redMask).place((rgb >> 16) & 0xFF) | PixelChannel(greenMask).place((rgb >> 8) & 0xFF) |
         PixelChannel(blueMask).place(rgb & 0xFF);
}
