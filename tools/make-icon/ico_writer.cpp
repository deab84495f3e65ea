/*
 * Encodes 2- or 16-colour square images as the bytes of an ICO file. encodeIco encodes every
 * bitmap first so that each size is known, then writes the 6-byte header, one 16-byte directory
 * entry per image giving its size and the offset where its bitmap starts, and finally the bitmaps
 * in the same order. Each bitmap is a 40-byte header, the palette, the colour rows and a 1-bit
 * transparency mask, both written bottom-up in rows padded to 4 bytes. All numbers are
 * little-endian.
 */
#include "ico_writer.h"

#include <stdexcept>

namespace zuk {

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

int bitsPerPixel(const IndexedImage& image) {
  if (image.palette.size() == 2) return 1;
  if (image.palette.size() == 16) return 4;
  // Any other palette size fails before encodeIco writes a byte, since every bitmap is encoded
  // before the header.
  throw std::invalid_argument("icon pictures have 2 or 16 colours");
}

// Bytes of one bitmap row of the given width and depth, padded to 4 bytes.
std::uint32_t rowBytes(int width, int bits) { return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4); }

// Rows bottom-up, pixels packed from the high bits of each byte.
void putPacked(std::vector<std::uint8_t>& out, int size, int bits, auto valueAt) {
  // For example, 32 pixels at 4 bits take (128 + 31) / 32 * 4 = 16 bytes, and 16 pixels at 1 bit
  // take 4.
  const std::uint32_t stride = rowBytes(size, bits);
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < size; ++x) {
      const int bit = x * bits;
      // The first pixel lands in a byte's highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
      // 0; at 1 bit, x = 0 shifts by 7.
      const int shift = 8 - bits - bit % 8;
      row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(valueAt(y * size + x) << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

std::vector<std::uint8_t> encodeBitmap(const IndexedImage& image) {
  const int bits = bitsPerPixel(image);
  const int size = image.size;
  std::vector<std::uint8_t> out;
  put32(out, 40);  // header size
  put32(out, static_cast<std::uint32_t>(size));
  // Twice the size because the colour rows and the mask rows are stacked in one bitmap.
  put32(out, static_cast<std::uint32_t>(size * 2));  // colour bitmap and mask
  put16(out, 1);                                     // planes
  put16(out, static_cast<unsigned>(bits));
  put32(out, 0);  // no compression
  // A 32-pixel, 16-colour image gives (16 + 4) * 32 = 640 bytes.
  put32(out, (rowBytes(size, bits) + rowBytes(size, 1)) * static_cast<std::uint32_t>(size));
  put32(out, 0);  // horizontal resolution
  put32(out, 0);  // vertical resolution
  put32(out, static_cast<std::uint32_t>(image.palette.size()));
  put32(out, 0);                                                  // all colours important
  for (const std::uint32_t rgb : image.palette) put32(out, rgb);  // B, G, R, 0 in file order
  putPacked(out, size, bits, [&](int i) { return image.pixels[static_cast<std::size_t>(i)]; });
  // A transparent pixel sets its mask bit to 1.
  putPacked(out, size, 1, [&](int i) { return image.transparent[static_cast<std::size_t>(i)] ? 1 : 0; });
  return out;
}

}  // namespace

std::vector<std::uint8_t> encodeIco(const std::vector<IndexedImage>& images) {
  std::vector<std::vector<std::uint8_t>> bitmaps;
  bitmaps.reserve(images.size());
  for (const IndexedImage& image : images) bitmaps.push_back(encodeBitmap(image));

  std::vector<std::uint8_t> out;
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon
  put16(out, static_cast<unsigned>(images.size()));
  // The first bitmap starts after the header and every directory entry: with two images, at 38.
  auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IndexedImage& image = images[i];
    out.push_back(static_cast<std::uint8_t>(image.size));
    out.push_back(static_cast<std::uint8_t>(image.size));
    // Holds 2 or 16, since bitsPerPixel below accepts nothing else.
    out.push_back(static_cast<std::uint8_t>(image.palette.size()));
    out.push_back(0);  // reserved
    put16(out, 1);     // planes
    put16(out, static_cast<unsigned>(bitsPerPixel(image)));
    put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
    put32(out, offset);
    // Each bitmap follows the last with no gap, in the order they are appended below.
    offset += static_cast<std::uint32_t>(bitmaps[i].size());
  }
  for (const auto& bitmap : bitmaps) out.insert(out.end(), bitmap.begin(), bitmap.end());
  return out;
}

}  // namespace zuk
