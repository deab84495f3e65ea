/*
 * Reads the two double-click values out of an XSETTINGS property's bytes. A Reader walks the
 * buffer in the byte order its first byte names, and the parse walks the header, then each
 * setting's type, name and value, skipping the ones it does not use. Each read is checked against
 * the bytes left; a short or unknown entry stops the walk and keeps what was found so far.
 */
#include "xsettings_parser.h"

#include <string_view>

namespace zuk {

namespace {

constexpr unsigned char kIntegerSetting = 0;
constexpr unsigned char kStringSetting = 1;
constexpr unsigned char kColourSetting = 2;

// Names and strings are padded to four bytes: 5 gives 8, 8 stays 8.
std::size_t padded(std::size_t length) { return (length + 3) / 4 * 4; }

// Reads the property's numbers in the byte order that its first byte names.
class Reader {
 public:
  Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  // Written as size minus position, so a large request cannot overflow a sum.
  bool has(std::size_t bytes) const { return bytes <= size_ - position_; }
  void skip(std::size_t bytes) { position_ += bytes; }
  void setBigEndian(bool bigEndian) { bigEndian_ = bigEndian; }
  unsigned char byte() { return data_[position_++]; }
  // With bytes 01 02, big-endian gives 0x0102 and little-endian gives 0x0201.
  std::uint32_t number(std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
      const std::size_t shift = 8 * (bigEndian_ ? bytes - 1 - i : i);
      value |= static_cast<std::uint32_t>(data_[position_ + i]) << shift;
    }
    position_ += bytes;
    return value;
  }
  // The view points into the caller's buffer, so it lives only as long as that buffer does.
  std::string_view text(std::size_t length) {
    const std::string_view view(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += padded(length);
    return view;
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  bool bigEndian_ = false;
};

}  // namespace

DoubleClick parseDoubleClickSettings(const unsigned char* data, std::size_t size, DoubleClick fallback) {
  DoubleClick result = fallback;
  Reader reader(data, size);
  if (!reader.has(12)) {
    return result;
  }
  reader.setBigEndian(reader.byte() == 1);
  reader.skip(3 + 4);  // unused, serial
  const std::uint32_t count = reader.number(4);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!reader.has(4)) {
      break;
    }
    const unsigned char type = reader.byte();
    reader.skip(1);
    const std::size_t nameLength = reader.number(2);
    // The padded name and the four-byte serial must both fit before either is read.
    if (!reader.has(padded(nameLength) + 4)) {
      break;
    }
    const std::string_view name = reader.text(nameLength);
    reader.skip(4);  // serial of the last change
    if (type == kIntegerSetting) {
      if (!reader.has(4)) {
        break;
      }
      const auto value = static_cast<std::int32_t>(reader.number(4));
      // A time of zero or less, or a negative distance, keeps the fallback.
      if (name == "Net/DoubleClickTime" && value > 0) {
        result.time = static_cast<std::uint32_t>(value);
      } else if (name == "Net/DoubleClickDistance" && value >= 0) {
        result.distance = value;
      }
    } else if (type == kStringSetting) {
      if (!reader.has(4)) {
        break;
      }
      const std::size_t length = reader.number(4);
      if (!reader.has(padded(length))) {
        break;
      }
      reader.skip(padded(length));
    } else if (type == kColourSetting) {
      if (!reader.has(8)) {
        break;
      }
      reader.skip(8);
    } else {
      // An unknown type has no known size, so the rest cannot be walked.
      break;
    }
  }
  return result;
}

}  // namespace zuk
