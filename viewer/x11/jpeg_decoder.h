#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace zuk {

// A JPEG file that libjpeg could not read; what() carries the decoder's own
// words. Warnings about corrupt data count as failures too: a damaged frame
// is never shown half grey.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JpegSize {
  int width;
  int height;
};

// Reads the header of `jpeg` and gives the size of the picture.
JpegSize readJpegSize(std::span<const std::uint8_t> jpeg);

// Decodes `jpeg` into `pixels`, four bytes a pixel in the order blue, green,
// red, unused (a 24-bit X visual's pixel on a little-endian server), rows of
// `rowBytes` bytes. `pixels` must hold the height times `rowBytes`.
void decodeJpeg(std::span<const std::uint8_t> jpeg, std::uint8_t* pixels, std::size_t rowBytes);

}  // namespace zuk
