#include "x_request_stream.h"

#include <algorithm>

#include "x_wire_number.h"

namespace zuk {

namespace {

constexpr std::size_t padded(std::size_t size) { return (size + 3) / 4 * 4; }

}  // namespace

std::uint16_t XClientMessage::card16(std::size_t offset) const {
  return static_cast<std::uint16_t>(readWireNumber(bytes.data() + offset, 2, bigEndian));
}

std::uint32_t XClientMessage::card32(std::size_t offset) const {
  return readWireNumber(bytes.data() + offset, 4, bigEndian);
}

void XRequestStream::append(const std::uint8_t* bytes, std::size_t count) {
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(front_));
  front_ = 0;
  pending_.insert(pending_.end(), bytes, bytes + count);
}

std::size_t XRequestStream::available() const { return pending_.size() - front_; }

std::uint32_t XRequestStream::number(std::size_t offset, std::size_t width) const {
  return readWireNumber(pending_.data() + front_ + offset, width, bigEndian_);
}

// The set-up: a byte-order byte ('B' or 'l'), 11 bytes more, then the
// authorisation's name and data, each padded to 4 bytes. A request: its
// length in 4-byte units at bytes 2 and 3; a length of 0 says that the
// length follows in bytes 4 to 7 (BIG-REQUESTS), counting those 4 bytes.
// A length too short for the request's own header counts as that header,
// so that the stream moves on whatever the client sends.
std::optional<std::size_t> XRequestStream::frontSize() const {
  if (!setUpDone_) {
    if (available() < 12) {
      return std::nullopt;
    }
    return 12 + padded(number(6, 2)) + padded(number(8, 2));
  }
  if (available() < 4) {
    return std::nullopt;
  }
  const std::uint32_t length = number(2, 2);
  if (length != 0) {
    return std::size_t{length} * 4;
  }
  if (available() < 8) {
    return std::nullopt;
  }
  return std::max<std::size_t>(8, std::size_t{number(4, 4)} * 4);
}

std::optional<XClientMessage> XRequestStream::next() {
  if (!setUpDone_ && available() > 0) {
    bigEndian_ = pending_[front_] == 'B';
  }
  const std::optional<std::size_t> size = frontSize();
  if (!size || available() < *size) {
    return std::nullopt;
  }
  const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(front_);
  XClientMessage message{{begin, begin + static_cast<std::ptrdiff_t>(*size)}, !setUpDone_, bigEndian_};
  front_ += *size;
  setUpDone_ = true;
  return message;
}

}  // namespace zuk
