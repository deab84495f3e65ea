// Decoded pixels turned into the pixels of true-colour visuals of every
// layout: each channel scaled to its own levels and put where its mask says,
// in the pixel's own size and byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pixel_format.h"

namespace zuk {

namespace {

struct Layout {
  std::string name;
  PixelFormat format;
  // The bytes of three pixels: orange 0xFF8000, a dark grey 0x404040 and
  // the warm grey 0xD4D0C8, as the server reads them.
  std::vector<std::uint8_t> expected;
};

class PixelConverterTest : public ::testing::TestWithParam<Layout> {};

// Three pixels in one row, converted in place: a later pixel is read before
// an earlier one's new bytes could land on it.
TEST_P(PixelConverterTest, PacksEachPixelFromTheRowsStart) {
  const Layout& layout = GetParam();
  std::vector<std::uint8_t> row = {0x00, 0x80, 0xFF, 0x00, 0x40, 0x40, 0x40, 0x00, 0xC8, 0xD0, 0xD4, 0x00};
  PixelConverter(layout.format).convert(row.data(), 3, 1, row.size());
  row.resize(layout.expected.size());
  EXPECT_EQ(row, layout.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PixelConverterTest,
    ::testing::Values(
        // 5, 6 and 5 bits: 0xFF8000 is 31, 32, 0; 0x404040 is 8, 16, 8; 0xD4D0C8 is 26, 51, 24.
        Layout{"Rgb565LeastSignificantFirst", {0xF800, 0x07E0, 0x001F, 2, false}, {0x00, 0xFC, 0x08, 0x42, 0x78, 0xD6}},
        Layout{"Rgb565MostSignificantFirst", {0xF800, 0x07E0, 0x001F, 2, true}, {0xFC, 0x00, 0x42, 0x08, 0xD6, 0x78}},
        // 5 bits each: 31, 16, 0; 8, 8, 8; 26, 25, 24.
        Layout{"Rgb555", {0x7C00, 0x03E0, 0x001F, 2, false}, {0x00, 0x7E, 0x08, 0x21, 0x38, 0x6B}},
        Layout{"Bgr888InThreeBytes",
               {0x0000FF, 0x00FF00, 0xFF0000, 3, false},
               {0xFF, 0x80, 0x00, 0x40, 0x40, 0x40, 0xD4, 0xD0, 0xC8}},
        Layout{"Xrgb8888MostSignificantFirst",
               {0xFF0000, 0x00FF00, 0x0000FF, 4, true},
               {0x00, 0xFF, 0x80, 0x00, 0x00, 0x40, 0x40, 0x40, 0x00, 0xD4, 0xD0, 0xC8}},
        // 10 bits each: 0x80 is 514 of 1023, 0x40 is 257.
        Layout{"Rgb101010",
               {0x3FF00000, 0x000FFC00, 0x000003FF, 4, false},
               {0x00, 0x08, 0xF8, 0x3F, 0x01, 0x05, 0x14, 0x10, 0x22, 0x0B, 0x2D, 0x35}},
        // 3, 3 and 2 bits: 7, 4, 0; 2, 2, 1; 6, 6, 2.
        Layout{"Rgb332", {0xE0, 0x1C, 0x03, 1, false}, {0xF0, 0x49, 0xDA}}),
    [](const auto& info) { return info.param.name; });

TEST(PixelFormat, TheDecodersOwnOrderKeepsColoursAsTheyAre) {
  const PixelFormat decoder = PixelFormat::decoderOrder();
  for (const std::uint32_t rgb : {0x000000U, 0xFF8000U, 0xD4D0C8U, 0xFFFFFFU}) {
    EXPECT_EQ(decoder.pixel(rgb), rgb);
  }
}

TEST(PixelFormat, ColoursRoundToTheNearestLevel) {
  const PixelFormat rgb565{0xF800, 0x07E0, 0x001F, 2, false};
  EXPECT_EQ(rgb565.pixel(0xFFFFFF), 0xFFFFU);
  EXPECT_EQ(rgb565.pixel(0x000000), 0x0000U);
  EXPECT_EQ(rgb565.pixel(0xD4D0C8), (26U << 11) | (51U << 5) | 24U);
  EXPECT_EQ(rgb565.pixel(0x040204), 0x0000U);                      // below half a level
  EXPECT_EQ(rgb565.pixel(0x050305), (1U << 11) | (1U << 5) | 1U);  // above it
}

}  // namespace

}  // namespace zuk
