// Each frame file, segment by segment: a baseline JFIF 1.01 file at
// 100 by 100 dots per inch, the quality-96 tables, 4:2:0 sampling, the
// standard Huffman tables, one interleaved scan, nothing else.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <jpeglib.h>

#include "frame_files.h"
#include "read_file.h"

namespace zuk {

namespace {

struct Segment {
  std::uint8_t marker;                // the byte after 0xFF
  std::vector<std::uint8_t> payload;  // after the length field
};

// The file as SOI, then its segments up to and including SOS, then the
// entropy-coded data, then EOI. Fails the test on anything malformed.
struct Walk {
  std::vector<Segment> segments;
  std::vector<std::uint8_t> restartMarkers;  // RSTn found in the scan data
  bool endsWithEoi = false;
};

Walk walk(const std::vector<std::uint8_t>& bytes) {
  Walk out;
  EXPECT_GE(bytes.size(), 4u);
  if (bytes.size() < 4) return out;
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);  // SOI
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    EXPECT_EQ(bytes[at], 0xFF) << "at " << at;
    if (bytes[at] != 0xFF) return out;
    const std::uint8_t marker = bytes[at + 1];
    const std::size_t length = static_cast<std::size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    EXPECT_LE(at + 2 + length, bytes.size());
    if (length < 2 || at + 2 + length > bytes.size()) return out;
    out.segments.push_back(
        {marker, {bytes.begin() + static_cast<long>(at + 4), bytes.begin() + static_cast<long>(at + 2 + length)}});
    at += 2 + length;
    if (marker == 0xDA) break;  // SOS: the entropy-coded data follows
  }
  // In the scan data 0xFF is followed by 0x00 (a stuffed byte) or by a marker.
  for (; at + 1 < bytes.size(); ++at) {
    if (bytes[at] != 0xFF || bytes[at + 1] == 0x00) continue;
    const std::uint8_t marker = bytes[at + 1];
    if (marker >= 0xD0 && marker <= 0xD7) {
      out.restartMarkers.push_back(marker);
      continue;
    }
    out.endsWithEoi = marker == 0xD9 && at + 2 == bytes.size();
    return out;
  }
  return out;
}

// ITU-T T.81 Annex K.1, in natural (row by row) order.
constexpr std::array<int, 64> kLuminanceTable{16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                              14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                              18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                              49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChrominanceTable{17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                                24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                                99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                                99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Position in natural order of the i-th coefficient in zig-zag order.
constexpr std::array<int, 64> kZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                      12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                      35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                      58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// A DQT payload: one 8-bit table with the given id, the Annex K table
// scaled by 0.08 and rounded, in zig-zag order.
std::vector<std::uint8_t> expectedDqt(int id, const std::array<int, 64>& table) {
  std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(id)};
  for (const int natural : kZigZag) {
    payload.push_back(static_cast<std::uint8_t>(std::lround(table[static_cast<std::size_t>(natural)] * 0.08)));
  }
  return payload;
}

// A DHT payload of one table: class (0 DC, 1 AC) and id, then counts and values.
std::vector<std::uint8_t> dhtPayload(int tableClass, int id, const JHUFF_TBL& table) {
  std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(tableClass << 4 | id)};
  int values = 0;
  for (int bits = 1; bits <= 16; ++bits) {
    payload.push_back(table.bits[bits]);
    values += table.bits[bits];
  }
  payload.insert(payload.end(), table.huffval, table.huffval + values);
  return payload;
}

// The four tables of T.81 Annex K.3, as libjpeg-turbo installs them by default.
std::array<std::vector<std::uint8_t>, 4> standardDhtPayloads() {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  cinfo.in_color_space = JCS_RGB;
  cinfo.input_components = 3;
  jpeg_set_defaults(&cinfo);
  std::array<std::vector<std::uint8_t>, 4> payloads{
      dhtPayload(0, 0, *cinfo.dc_huff_tbl_ptrs[0]), dhtPayload(1, 0, *cinfo.ac_huff_tbl_ptrs[0]),
      dhtPayload(0, 1, *cinfo.dc_huff_tbl_ptrs[1]), dhtPayload(1, 1, *cinfo.ac_huff_tbl_ptrs[1])};
  jpeg_destroy_compress(&cinfo);
  return payloads;
}

class FrameFile : public testing::TestWithParam<int> {};

TEST_P(FrameFile, HasExactlyTheBaselineJfifSegments) {
  const Walk file = walk(readAsset(frameFile(GetParam())));
  const std::vector<std::uint8_t> expectedOrder{0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4, 0xDA};
  std::vector<std::uint8_t> order;
  for (const Segment& segment : file.segments) order.push_back(segment.marker);
  ASSERT_EQ(order, expectedOrder) << "no DRI, COM or other APPn; SOF0 only";
  EXPECT_TRUE(file.restartMarkers.empty());
  EXPECT_TRUE(file.endsWithEoi) << "EOI must be the last two bytes";

  const std::vector<std::uint8_t> jfif{'J',
                                       'F',
                                       'I',
                                       'F',
                                       0,
                                       1,
                                       1,
                                       /*dots per inch*/ 1,
                                       0,
                                       100,
                                       0,
                                       100,
                                       /*no thumbnail*/ 0,
                                       0};
  EXPECT_EQ(file.segments[0].payload, jfif);
  EXPECT_EQ(file.segments[1].payload, expectedDqt(0, kLuminanceTable));
  EXPECT_EQ(file.segments[2].payload, expectedDqt(1, kChrominanceTable));

  // 8-bit samples, 700 lines of 700, three components: Y 2x2 with table 0,
  // Cb and Cr 1x1 with table 1.
  const std::vector<std::uint8_t> frame{8, 0x02, 0xBC, 0x02, 0xBC, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
  EXPECT_EQ(file.segments[3].payload, frame);

  const auto standard = standardDhtPayloads();
  for (std::size_t i = 0; i < standard.size(); ++i) {
    EXPECT_EQ(file.segments[4 + i].payload, standard[i]) << "Huffman table " << i;
  }

  // One scan of all three components: Y with tables 0/0, Cb and Cr with
  // 1/1, spectral 0 to 63, no successive approximation.
  const std::vector<std::uint8_t> scan{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
  EXPECT_EQ(file.segments[8].payload, scan);
}

INSTANTIATE_TEST_SUITE_P(AllFrames, FrameFile, testing::Range(0, kFrameCount));

TEST(StandardHuffmanTables, AreThoseOfAnnexK) {
  // The code-length counts of T.81 Table K.3, K.4, K.5 and K.6, and the
  // start of K.5's values: a check that the defaults are the tables we mean.
  const auto payloads = standardDhtPayloads();
  const auto counts = [](const std::vector<std::uint8_t>& p) {
    return std::vector<std::uint8_t>(p.begin() + 1, p.begin() + 17);
  };
  EXPECT_EQ(counts(payloads[0]), (std::vector<std::uint8_t>{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(counts(payloads[1]), (std::vector<std::uint8_t>{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D}));
  EXPECT_EQ(counts(payloads[2]), (std::vector<std::uint8_t>{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(counts(payloads[3]), (std::vector<std::uint8_t>{0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77}));
  EXPECT_EQ(std::vector<std::uint8_t>(payloads[1].begin() + 17, payloads[1].begin() + 25),
            (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12}));
}

}  // namespace

}  // namespace zuk
