// The frames decoded on every processor while the program connects, then
// converted once into the visual's pixels.
#include "decoded_frames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "embedded_frames.h"
#include "pixel_format.h"

namespace {

constexpr PixelFormat kRgb565{0xF800, 0x07E0, 0x001F, 2, false};

// Every frame exactly once: a frame left out keeps four bytes a pixel, one
// converted twice turns to other colours.
TEST(DecodedFrames, ConvertsEachFrameOnceIntoTheFormatThatTheFinishGives) {
  const std::vector<std::span<const std::uint8_t>> jpegs = embeddedFrames();
  DecodedFrames decoded = FrameDecoding(jpegs).finish(PixelFormat::decoderOrder());
  DecodedFrames converted = FrameDecoding(jpegs).finish(kRgb565);
  ASSERT_EQ(converted.frames().size(), jpegs.size());
  const PixelConverter converter(kRgb565);
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    const DecodedFrame& frame = decoded.frames()[i];
    std::uint8_t* expected = decoded.memory().data() + frame.offset;
    converter.convert(expected, frame.width, frame.height, frame.rowBytes);
    const std::uint8_t* actual = converted.memory().data() + converted.frames()[i].offset;
    for (int y = 0; y < frame.height; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * frame.rowBytes;
      ASSERT_EQ(std::memcmp(actual + row, expected + row, static_cast<std::size_t>(frame.width) * 2), 0)
          << "frame " << i << ", row " << y;
    }
  }
}

// The decoding threads wait for the format; when none comes they must
// still finish, and the failure reaches the caller.
TEST(DecodedFrames, WhatFailsBeforeTheFinishReachesTheCallerOnceTheThreadsFinish) {
  const std::vector<std::span<const std::uint8_t>> jpegs = embeddedFrames();
  EXPECT_THROW(
      {
        const FrameDecoding decoding(jpegs);
        throw std::runtime_error("no display");
      },
      std::runtime_error);
}

TEST(DecodedFrames, NamesTheFirstHolderWhoseFrameFails) {
  std::vector<std::span<const std::uint8_t>> jpegs = embeddedFrames();
  const std::vector<std::uint8_t> damaged(jpegs[6].begin(), jpegs[6].begin() + 2000);
  jpegs[6] = damaged;
  jpegs[9] = damaged;
  try {
    DecodedFrames frames = FrameDecoding(jpegs).finish(kRgb565);
    FAIL() << "no error";
  } catch (const FrameDecodeError& error) {
    EXPECT_EQ(error.holder, 7);
  }
}

}  // namespace
