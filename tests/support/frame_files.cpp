/*
 * Names the committed frame files and turns their decoded RGB pixels into the four-byte
 * blue-green-red layout of a screen grab.
 */
#include "frame_files.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "committed_frames.h"

namespace zuk {

std::string frameFile(int frame) { return "frames/" + window_facts::frameFileName(frame); }

std::vector<std::uint8_t> framePixels(int frame) {
  const DecodedImage& image = committedFrames()[static_cast<std::size_t>(frame)];
  if (image.width != kFrameSize || image.height != kFrameSize) {
    const std::string size = std::to_string(kFrameSize);
    throw std::runtime_error(frameFile(frame) + " is not " + size + " by " + size + " pixels");
  }
  // Each three-byte pixel becomes four bytes with red and blue swapped. The fourth byte stays 0
  // from the vector's initialisation, so 700 by 700 pixels give 1960000 bytes.
  std::vector<std::uint8_t> pixels(image.rgb.size() / 3 * 4);
  for (std::size_t i = 0; i * 3 < image.rgb.size(); ++i) {
    pixels[i * 4] = image.rgb[i * 3 + 2];
    pixels[i * 4 + 1] = image.rgb[i * 3 + 1];
    pixels[i * 4 + 2] = image.rgb[i * 3];
  }
  return pixels;
}

}  // namespace zuk
