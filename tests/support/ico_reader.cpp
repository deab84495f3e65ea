#include "ico_reader.h"

#include <stdexcept>

namespace zuk {

namespace {

// The little-endian number of `size` bytes at `at`.
std::uint32_t field(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  if (at + size > bytes.size()) throw std::runtime_error("the icon file ends early");
  std::uint32_t value = 0;
  for (std::size_t i = size; i > 0; --i) value = value << 8 | bytes[at + i - 1];
  return value;
}

// The `bits`-bit sample of column x in the bitmap row at `row`: the leftmost
// pixel of a byte lies in its high bits.
std::uint32_t sample(std::span<const std::uint8_t> bytes, std::size_t row, int x, int bits) {
  const int perByte = 8 / bits;
  const std::uint32_t byte = field(bytes, row + static_cast<std::size_t>(x / perByte), 1);
  const int shift = 8 - bits * (x % perByte + 1);
  return byte >> shift & ((1U << bits) - 1);
}

// A bitmap row fills whole 32-bit words.
std::size_t stride(int width, int bits) { return (static_cast<std::size_t>(width * bits) + 31) / 32 * 4; }

// The bitmap at `start`: its header, palette, colour rows and mask rows,
// the rows stored from the bottom up.
ArgbPicture readBitmap(std::span<const std::uint8_t> bytes, std::size_t start) {
  ArgbPicture picture;
  picture.width = static_cast<int>(field(bytes, start + 4, 4));
  picture.height = static_cast<int>(field(bytes, start + 8, 4) / 2);  // the colours and the mask
  const int bits = static_cast<int>(field(bytes, start + 14, 2));
  if ((bits != 1 && bits != 4 && bits != 8) || field(bytes, start + 16, 4) != 0) {
    throw std::runtime_error("an icon picture that is no plain palette bitmap");
  }
  const std::uint32_t used = field(bytes, start + 32, 4);
  const std::uint32_t colours = used != 0 ? used : 1U << bits;
  const std::size_t palette = start + field(bytes, start, 4);
  const std::size_t colourRows = palette + 4 * std::size_t{colours};
  const std::size_t maskRows = colourRows + stride(picture.width, bits) * static_cast<std::size_t>(picture.height);
  for (int top = 0; top < picture.height; ++top) {
    const auto stored = static_cast<std::size_t>(picture.height - 1 - top);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t index = sample(bytes, colourRows + stored * stride(picture.width, bits), x, bits);
      if (index >= colours) throw std::runtime_error("an icon pixel outside its palette");
      // A palette entry is blue, green, red, unused: read as a number, 0xRRGGBB.
      const std::uint32_t rgb = field(bytes, palette + 4 * std::size_t{index}, 3);
      const bool transparent = sample(bytes, maskRows + stored * stride(picture.width, 1), x, 1) != 0;
      picture.argb.push_back(transparent ? 0U : 0xFF000000U | rgb);
    }
  }
  return picture;
}

}  // namespace

std::vector<ArgbPicture> readIcoPictures(std::span<const std::uint8_t> bytes) {
  if (field(bytes, 0, 2) != 0 || field(bytes, 2, 2) != 1) throw std::runtime_error("not an icon file");
  std::vector<ArgbPicture> pictures;
  const std::uint32_t count = field(bytes, 4, 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * std::size_t{i};
    pictures.push_back(readBitmap(bytes, field(bytes, entry + 12, 4)));
  }
  return pictures;
}

}  // namespace zuk
