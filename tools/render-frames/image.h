#pragma once

#include <cstdint>
#include <vector>

namespace zuk {

// A picture of 8-bit RGB pixels, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

}  // namespace zuk
