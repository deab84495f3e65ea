#pragma once

#include <cstdint>
#include <span>

namespace zuk {

// One picture of the program icon.
struct IconImage {
  int width;
  int height;
  std::span<const std::uint32_t> argb;  // row-major, 0xAARRGGBB
};

// The three pictures of the program icon, taken from program.ico at build
// time: 32x32 in 2 colours, 32x32 in 16 colours, 16x16 in 16 colours.
std::span<const IconImage> programIcon();

}  // namespace zuk
