#include "embedded_frames.h"

#include <cstddef>

// Laid out by the build (zuk_embed_frames): the number of files, the size of
// each, then their bytes one after the other.
extern "C" const std::uint32_t zuk_frame_count;
extern "C" const std::uint32_t zuk_frame_sizes[];
extern "C" const std::uint8_t zuk_frame_data[];

namespace zuk {

std::vector<std::span<const std::uint8_t>> embeddedFrames() {
  std::vector<std::span<const std::uint8_t>> frames;
  std::size_t offset = 0;
  for (std::uint32_t i = 0; i < zuk_frame_count; ++i) {
    frames.emplace_back(zuk_frame_data + offset, zuk_frame_sizes[i]);
    offset += zuk_frame_sizes[i];
  }
  return frames;
}

}  // namespace zuk
