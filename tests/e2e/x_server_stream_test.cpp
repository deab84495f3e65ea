// The go-between's view of the server's bytes to a client: the answer to
// the set-up, then whole errors, replies and events, however the bytes
// arrive.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "x_server_stream.h"

namespace zuk {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A message of 32 bytes whose first byte is `first` and whose bytes 4 to 7
// hold `number` in the byte order `order` names ('B' or 'l').
Bytes message(std::uint8_t first, std::uint32_t number, std::uint8_t order) {
  Bytes bytes(32, 0);
  bytes[0] = first;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t shift = order == 'B' ? 24 - 8 * i : 8 * i;
    bytes[4 + i] = static_cast<std::uint8_t>(number >> shift);
  }
  return bytes;
}

TEST(XServerStream, CutsTheSetUpAnswerErrorsRepliesAndEventsInEitherByteOrder) {
  constexpr std::uint8_t kNoExpose = 14;
  constexpr std::uint32_t kSomeXid = 0x00400007;  // an error's resource, an event's window
  for (const std::uint8_t order : {'l', 'B'}) {
    // The answer to the set-up, with 3 units after its 8 bytes.
    Bytes stream{1, 0, 11, 0, 0, 0, 0, 0};
    stream[order == 'B' ? 7 : 6] = 3;
    stream.resize(8 + 12, 'x');
    const struct {
      Bytes bytes;
      std::size_t size;
      std::uint8_t code;
    } messages[] = {
        {message(0, kSomeXid, order), 32, 0},                         // an error
        {message(1, 2, order), 40, 1},                                // a reply of 2 units more
        {message(1, 0, order), 32, 1},                                // a reply of none
        {message(kNoExpose, kSomeXid, order), 32, kNoExpose},         // an event
        {message(0x80 | kNoExpose, kSomeXid, order), 32, kNoExpose},  // sent by another client
        {message(35, 3, order), 44, 35},                              // a GenericEvent of 3 units more
    };
    std::vector<std::size_t> wantedSizes{20};
    std::vector<int> wantedCodes{1};
    for (const auto& [bytes, size, code] : messages) {
      stream.insert(stream.end(), bytes.begin(), bytes.end());
      stream.resize(stream.size() + size - bytes.size(), 'y');
      wantedSizes.push_back(size);
      wantedCodes.push_back(code);
    }

    XServerStream server(order == 'B');
    std::vector<std::size_t> sizes;
    std::vector<int> codes;
    std::vector<bool> setUps;
    for (const std::uint8_t byte : stream) {
      server.append(&byte, 1);
      while (const auto taken = server.next()) {
        sizes.push_back(taken->bytes.size());
        codes.push_back(taken->code());
        setUps.push_back(taken->setUp);
      }
    }
    EXPECT_EQ(sizes, wantedSizes) << order;
    EXPECT_EQ(codes, wantedCodes) << order;
    std::vector<bool> wantedSetUps(wantedSizes.size(), false);
    wantedSetUps[0] = true;
    EXPECT_EQ(setUps, wantedSetUps) << order;
  }
}

}  // namespace

}  // namespace zuk
