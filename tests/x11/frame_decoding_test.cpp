// The frames decoded on every processor while the program connects, then
// converted once into the visual's pixels.
#include "frame_decoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "committed_frames.h"
#include "embedded_frames.h"

namespace zuk {

namespace {

constexpr PixelFormat kRgb565{0xF800, 0x07E0, 0x001F, 2, false};

// Where each pixel lies in the frame memory, and the bytes a pixel of colour
// `rgb` (0xRRGGBB) should have there, of which the first `bytesCounted`
// count.
struct Layout {
  const char* name;
  PixelFormat format;
  std::size_t bytesPerPixel;
  std::size_t bytesCounted;
  std::array<std::uint8_t, 4> (*bytesOf)(std::uint32_t rgb);
};

// Blue, green, red, unused.
std::array<std::uint8_t, 4> decoderOrderBytes(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb >> 16), 0};
}

// The nearest of the levels 0 to `top` to the 8-bit `value`.
std::uint32_t nearestLevel(std::uint32_t value, std::uint32_t top) { return (value * top * 2 + 255) / 510; }

// Red, green and blue in 5, 6 and 5 bits, the low byte first.
std::array<std::uint8_t, 4> rgb565Bytes(std::uint32_t rgb) {
  const std::uint32_t pixel =
      nearestLevel(rgb >> 16 & 0xFF, 31) << 11 | nearestLevel(rgb >> 8 & 0xFF, 63) << 5 | nearestLevel(rgb & 0xFF, 31);
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8), 0, 0};
}

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class DecodedFramesLayout : public ::testing::TestWithParam<Layout> {};

// Holder N carries the committed file imageNN.jpg, here as the tests' own
// decoding reads it, converted exactly once: a frame left out keeps four
// bytes a pixel, one converted twice turns to other colours, one in the
// place of another or with red and blue exchanged shows other colours.
TEST_P(DecodedFramesLayout, EachHolderCarriesItsCommittedFrameInTheFormatThatTheFinishGives) {
  const Layout& layout = GetParam();
  const std::vector<std::span<const std::uint8_t>> jpegs = embeddedFrames();
  DecodedFrames decoded = FrameDecoding(jpegs).finish(layout.format);
  ASSERT_EQ(decoded.frames().size(), 24U);
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    const DecodedImage& reference = committedFrames()[i];
    const DecodedFrame& frame = decoded.frames()[i];
    ASSERT_EQ(frame.width, 700);
    ASSERT_EQ(frame.height, 700);
    int wrong = 0;
    for (int y = 0; y < frame.height; ++y) {
      const std::uint8_t* row = decoded.memory().data() + frame.offset + static_cast<std::size_t>(y) * frame.rowBytes;
      for (int x = 0; x < frame.width; ++x) {
        const std::array<std::uint8_t, 4> expected = layout.bytesOf(reference.rgbAt(x, y));
        const auto counted = static_cast<std::ptrdiff_t>(layout.bytesCounted);
        const std::uint8_t* actual = row + static_cast<std::size_t>(x) * layout.bytesPerPixel;
        if (!std::equal(expected.begin(), expected.begin() + counted, actual) && wrong++ == 0) {
          ADD_FAILURE() << "holder " << i + 1 << ", pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "holder " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodedFramesLayout,
                         ::testing::Values(Layout{"DecoderOrder", PixelFormat::decoderOrder(), 4, 3, decoderOrderBytes},
                                           Layout{"Rgb565", kRgb565, 2, 2, rgb565Bytes}),
                         [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace zuk
