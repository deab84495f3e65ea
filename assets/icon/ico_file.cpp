/*
 * Decodes the bytes of an .ico file into pictures of ARGB pixels. decodeIco checks the file header
 * and walks the 16-byte directory entries. It hands each entry's byte range to decodeBitmap as a
 * Reader of its own, then checks the entry's size bytes against the bitmap header. decodeBitmap
 * reads the palette, the colour rows and the transparency mask, which are stored bottom row first,
 * and emits the pixels top row first. Every byte is read through Reader::u8, so a read past the
 * end of a span throws instead of reading beyond it.
 */
#include "ico_file.h"

#include <stdexcept>
#include <utility>

namespace zuk {

namespace {

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint32_t u8(std::size_t at) const {
    if (at >= bytes_.size()) throw std::runtime_error("icon file is truncated");
    return bytes_[at];
  }
  // Little-endian: the bytes 0x01, 0x02 give 0x0201.
  std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  // The caller must keep at + length inside the span; decodeIco checks this before it calls.
  Reader part(std::size_t at, std::size_t length) const { return Reader(bytes_.subspan(at, length)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

// The value of pixel x in a packed row of the given depth, high bits first.
std::uint32_t packedValue(const Reader& in, std::size_t row, int x, int bits) {
  // Example at 4 bits with x = 3: bit is 12, so the byte read is row + 1, the shift is 8 - 4 - 4 =
  // 0, and the value is that byte's low nibble. At 1 bit with x = 0 the shift is 7, which gives
  // the top bit.
  const int bit = x * bits;
  const std::uint32_t byte = in.u8(row + static_cast<std::size_t>(bit / 8));
  return byte >> (8 - bits - bit % 8) & ((1u << bits) - 1);
}

// Rows are padded to a multiple of 4 bytes: width 32 at 4 bits gives (128 + 31) / 32 * 4 = 16
// bytes, and width 16 at 1 bit gives 4 bytes.
std::size_t rowBytes(int width, int bits) { return static_cast<std::size_t>((width * bits + 31) / 32) * 4; }

// Reads one bitmap, which fills `in`; every read stays inside it.
IcoPicture decodeBitmap(const Reader& in) {
  if (in.u32(0) != 40) throw std::runtime_error("icon picture is not a plain bitmap");
  IcoPicture picture;
  picture.width = static_cast<int>(in.u32(4));
  // The stored height counts the colour rows and the mask rows together, so 64 means a 32-pixel
  // picture.
  picture.height = static_cast<int>(in.u32(8) / 2);
  picture.bitsPerPixel = static_cast<int>(in.u16(14));
  if (picture.width <= 0 || picture.width > 256 || picture.height <= 0 || picture.height > 256) {
    throw std::runtime_error("icon picture has a bad size");
  }
  if (picture.bitsPerPixel != 1 && picture.bitsPerPixel != 4) {
    throw std::runtime_error("icon picture is not of 1 or 4 bits a pixel");
  }
  if (in.u32(16) != 0) throw std::runtime_error("icon picture is compressed");
  const std::uint32_t used = in.u32(32);
  const auto fullPalette = 1u << picture.bitsPerPixel;
  // A count of 0, or one larger than the depth allows, means the full palette: 16 entries at 4
  // bits.
  picture.colourCount = static_cast<int>(used == 0 || used > fullPalette ? fullPalette : used);

  const std::size_t palette = 40;
  // The palette follows the 40-byte header at four bytes an entry, the colour rows follow the
  // palette, and the mask follows the colour rows. For 32x32 at 4 bits with 16 colours, colours is
  // 104 and mask is 104 + 16 * 32 = 616.
  const std::size_t colours = palette + 4 * static_cast<std::size_t>(picture.colourCount);
  const std::size_t mask =
      colours + rowBytes(picture.width, picture.bitsPerPixel) * static_cast<std::size_t>(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto fromBottom = static_cast<std::size_t>(picture.height - 1 - y);
    const std::size_t colourRow = colours + fromBottom * rowBytes(picture.width, picture.bitsPerPixel);
    const std::size_t maskRow = mask + fromBottom * rowBytes(picture.width, 1);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t index = packedValue(in, colourRow, x, picture.bitsPerPixel);
      // An index past the palette's end would otherwise read colour data as a palette entry.
      if (index >= static_cast<std::uint32_t>(picture.colourCount))
        throw std::runtime_error("icon pixel outside its palette");
      const bool transparent = packedValue(in, maskRow, x, 1) != 0;
      // A set mask bit gives 0. Otherwise the little-endian entry (blue, green, red, reserved)
      // gives 0x00RRGGBB, and the alpha is set opaque.
      picture.argb.push_back(transparent ? 0 : 0xFF000000u | (in.u32(palette + 4 * std::size_t{index}) & 0xFFFFFF));
    }
  }
  return picture;
}

}  // namespace

std::vector<IcoPicture> decodeIco(std::span<const std::uint8_t> bytes) {
  const Reader in(bytes);
  // The file header holds a reserved 0, then type 1 for an icon.
  if (in.u16(0) != 0 || in.u16(2) != 1) throw std::runtime_error("not an icon file");
  const std::uint32_t count = in.u16(4);
  std::vector<IcoPicture> pictures;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    const std::size_t length = in.u32(entry + 8);
    const std::size_t offset = in.u32(entry + 12);
    if (offset + length > bytes.size()) throw std::runtime_error("icon file is truncated");
    IcoPicture picture = decodeBitmap(in.part(offset, length));
    // A directory entry's size byte cannot hold 256, so it holds 0 instead.
    const auto sizeByte = [](int size) { return static_cast<std::uint32_t>(size == 256 ? 0 : size); };
    if (in.u8(entry) != sizeByte(picture.width) || in.u8(entry + 1) != sizeByte(picture.height)) {
      throw std::runtime_error("icon directory and picture disagree on the size");
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace zuk
