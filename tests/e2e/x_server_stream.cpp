#include "x_server_stream.h"

#include "x_wire_number.h"

namespace zuk {

namespace {

// The first byte of a reply and of a GenericEvent, the two messages of more
// than 32 bytes. An event sent by another client carries a flag in it and
// is always 32 bytes.
constexpr std::uint8_t kReply = 1;
constexpr std::uint8_t kGenericEvent = 35;

}  // namespace

void XServerStream::append(const std::uint8_t* bytes, std::size_t count) {
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(front_));
  front_ = 0;
  pending_.insert(pending_.end(), bytes, bytes + count);
}

// The answer to the set-up: 8 bytes, then as many 4-byte units as bytes 6
// and 7 say. After it each message is 32 bytes; a reply and a GenericEvent
// carry as many 4-byte units more as bytes 4 to 7 say.
std::optional<std::size_t> XServerStream::frontSize() const {
  const std::uint8_t* front = pending_.data() + front_;
  if (!setUpDone_) {
    if (available() < 8) {
      return std::nullopt;
    }
    return 8 + std::size_t{readWireNumber(front + 6, 2, bigEndian_)} * 4;
  }
  if (available() < 32) {
    return std::nullopt;
  }
  if (front[0] == kReply || front[0] == kGenericEvent) {
    return 32 + std::size_t{readWireNumber(front + 4, 4, bigEndian_)} * 4;
  }
  return 32;
}

std::optional<XServerMessage> XServerStream::next() {
  const std::optional<std::size_t> size = frontSize();
  if (!size || available() < *size) {
    return std::nullopt;
  }
  const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(front_);
  XServerMessage message{{begin, begin + static_cast<std::ptrdiff_t>(*size)}, !setUpDone_};
  front_ += *size;
  setUpDone_ = true;
  return message;
}

}  // namespace zuk
