// The go-between's view of a client's bytes: the set-up, then whole
// requests, however the bytes arrive.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "x_request_stream.h"

namespace zuk {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The sizes of the whole messages that `bytes` make when they come one at a
// time.
std::vector<std::size_t> messageSizes(const Bytes& bytes) {
  XRequestStream stream;
  std::vector<std::size_t> sizes;
  for (const std::uint8_t byte : bytes) {
    stream.append(&byte, 1);
    while (const auto message = stream.next()) {
      sizes.push_back(message->bytes.size());
    }
  }
  return sizes;
}

// A set-up with an authorisation name of 18 bytes and data of 16, the
// name padded to 20.
Bytes setUp(std::uint8_t order) {
  Bytes bytes{order, 0};
  const bool big = order == 'B';
  for (const std::uint16_t value : {11, 0, 18, 16, 0}) {
    bytes.push_back(static_cast<std::uint8_t>(big ? value >> 8 : value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(big ? value & 0xff : value >> 8));
  }
  bytes.resize(12 + 20 + 16, 'x');
  return bytes;
}

TEST(XRequestStream, CutsTheSetUpAndTheRequestsInEitherByteOrder) {
  const struct {
    std::uint8_t order;
    Bytes request;  // GetInputFocus, then a request of 3 units
  } cases[] = {
      {'l', {43, 0, 1, 0, 55, 0, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {'B', {43, 0, 0, 1, 55, 0, 0, 3, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& [order, requests] : cases) {
    Bytes bytes = setUp(order);
    bytes.insert(bytes.end(), requests.begin(), requests.end());
    EXPECT_EQ(messageSizes(bytes), (std::vector<std::size_t>{48, 4, 12})) << order;
  }
}

// A length of 0 says that a 32-bit length follows (BIG-REQUESTS); one too
// short for its own header still moves the stream on.
TEST(XRequestStream, ReadsTheLengthOfBigRequests) {
  constexpr std::size_t kBigBytes = 65538 * std::size_t{4};
  Bytes bytes = setUp('l');
  const Bytes big{72, 2, 0, 0, 0x02, 0x00, 0x01, 0x00};  // PutImage of 65538 units
  bytes.insert(bytes.end(), big.begin(), big.end());
  bytes.resize(bytes.size() + kBigBytes - big.size());
  const Bytes shortBig{72, 2, 0, 0, 1, 0, 0, 0};
  bytes.insert(bytes.end(), shortBig.begin(), shortBig.end());
  const Bytes sync{43, 0, 1, 0};
  bytes.insert(bytes.end(), sync.begin(), sync.end());
  EXPECT_EQ(messageSizes(bytes), (std::vector<std::size_t>{48, kBigBytes, 8, 4}));

  XRequestStream stream;
  stream.append(bytes.data(), bytes.size());
  ASSERT_TRUE(stream.next());
  const auto request = stream.next();
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->setUp);
  EXPECT_EQ(request->opcode(), 72);
  EXPECT_EQ(request->card32(4), 65538U);
}

}  // namespace

}  // namespace zuk
