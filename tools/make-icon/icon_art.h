#pragma once

#include <cstdint>
#include <vector>

namespace zuk {

// One picture of the program icon, as indices into its palette.
struct IndexedImage {
  int size = 0;                        // width and height in pixels
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB, 2 or 16 entries
  std::vector<std::uint8_t> pixels;    // row-major, top row first
  std::vector<bool> transparent;       // row-major, true where the ground shows
};

// The three pictures of the icon: 32x32 in 2 colours, 32x32 and 16x16 in 16
// colours. Each shows a white slab seen at a slant, its upper edge cyan, its
// shadow grey at its lower right, on a transparent ground.
std::vector<IndexedImage> drawIcon();

}  // namespace zuk
