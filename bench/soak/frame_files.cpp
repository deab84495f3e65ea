/*
 * Reads a frame's JPEG file and decodes it into 700 by 700 pixels of four bytes. It throws when
 * the file is empty or unreadable, or when the picture has any other size.
 */
#include "frame_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "jpeg_decoder.h"

std::string framePath(const std::string& directory, int frame) {
  return directory + "/" + window_facts::frameFileName(frame);
}

std::vector<std::uint8_t> decodeFrameFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields no bytes, so the emptiness check below catches it too.
  const std::vector<std::uint8_t> jpeg{std::istreambuf_iterator<char>(file), {}};
  if (jpeg.empty()) {
    throw std::runtime_error("cannot read " + path);
  }
  const JpegSize size = readJpegSize(jpeg);
  if (size.width != kFrameSize || size.height != kFrameSize) {
    throw std::runtime_error(path + " is not 700 by 700 pixels");
  }
  constexpr std::size_t kFrameBytes = std::size_t{kFrameSize} * kFrameSize * 4;
  std::vector<std::uint8_t> pixels(kFrameBytes);
  decodeJpeg(jpeg, pixels.data(), std::size_t{kFrameSize} * 4);
  return pixels;
}
