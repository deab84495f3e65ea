/*
 * Checks the program's icon file as decodeIco reads it: three square pictures of fixed sizes,
 * depths and palette sizes, a transparent ground at the corners and a white middle. It then checks
 * that programIcon() carries the same pixels as readIcoPictures finds in the file, and that
 * decodeIco throws on data cut short, of the cursor type, or empty.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "ico_file.h"
#include "ico_reader.h"
#include "program_icon.h"
#include "read_file.h"

namespace zuk {

namespace {

// Colours as 32-bit ARGB with alpha in the top byte; 0xFF there means fully opaque.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kCyan = 0xFF00FFFF;
constexpr std::uint32_t kGrey = 0xFF808080;
constexpr std::uint32_t kBlack = 0xFF000000;

// The distinct colours whose alpha byte is not zero, so transparent pixels are left out whatever
// their colour bits hold.
std::set<std::uint32_t> opaqueColours(const IcoPicture& picture) {
  std::set<std::uint32_t> colours;
  for (const std::uint32_t argb : picture.argb) {
    if (argb >> 24 != 0) colours.insert(argb);
  }
  return colours;
}

struct Expected {
  int size;
  int bitsPerPixel;
  int colourCount;
};

TEST(ProgramIcon, HoldsThreePicturesOfTheRightSizesAndDepths) {
  const std::vector<IcoPicture> pictures = decodeIco(readAsset("icon/program.ico"));
  // Each entry gives edge length, bits per pixel and palette size, in file order; a 1-bit picture
  // has 2 colours and a 4-bit one 16.
  const Expected expected[] = {{32, 1, 2}, {32, 4, 16}, {16, 4, 16}};
  ASSERT_EQ(pictures.size(), std::size(expected));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pictures[i].width, expected[i].size);
    EXPECT_EQ(pictures[i].height, expected[i].size);
    EXPECT_EQ(pictures[i].bitsPerPixel, expected[i].bitsPerPixel);
    EXPECT_EQ(pictures[i].colourCount, expected[i].colourCount);
    // A picture may use fewer colours than its palette holds, so only an upper bound is checked
    // here.
    EXPECT_LE(opaqueColours(pictures[i]).size(), static_cast<std::size_t>(expected[i].colourCount));
  }
}

TEST(ProgramIcon, ShowsAWhiteSlabWithCyanEdgeAndGreyShadowOnATransparentGround) {
  const std::vector<IcoPicture> pictures = decodeIco(readAsset("icon/program.ico"));
  ASSERT_EQ(pictures.size(), 3u);
  // The 1-bit picture has room only for black and white; the 4-bit ones add cyan and grey.
  EXPECT_EQ(opaqueColours(pictures[0]), (std::set<std::uint32_t>{kBlack, kWhite}));
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(opaqueColours(pictures[i]), (std::set<std::uint32_t>{kBlack, kWhite, kCyan, kGrey}));
  }
  for (const IcoPicture& picture : pictures) {
    // Pixels are row-major: (x, y) sits at y * width + x, so (31, 31) in a 32-pixel picture is
    // index 1023.
    const auto at = [&](int x, int y) {
      return picture
          .argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)];
    };
    const int last = picture.width - 1;
    // The corners are ground, the middle is the slab's white face.
    EXPECT_EQ(at(0, 0), 0u);
    // Comparing with 0 requires zero alpha and zero colour bits, not merely transparency.
    EXPECT_EQ(at(last, 0), 0u);
    EXPECT_EQ(at(0, last), 0u);
    EXPECT_EQ(at(picture.width / 2, picture.height / 2), kWhite);
  }
}

// The file read by the tests' own reader, not by the one the build used.
TEST(ProgramIcon, BuildCarriesTheIconFilePictures) {
  const std::vector<ArgbPicture> pictures = readIcoPictures(readAsset("icon/program.ico"));
  const std::span<const IconImage> carried = programIcon();
  ASSERT_EQ(carried.size(), pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(carried[i].width, pictures[i].width);
    EXPECT_EQ(carried[i].height, pictures[i].height);
    EXPECT_TRUE(std::ranges::equal(carried[i].argb, pictures[i].argb));
  }
}

TEST(IcoDecoding, RejectsDataThatIsNoIconOrCutShort) {
  std::vector<std::uint8_t> bytes = readAsset("icon/program.ico");
  // Every case below must throw: the file less its last byte, only its first 20 bytes, a type
  // field of 2, then no bytes at all.
  const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_THROW(decodeIco(cut), std::runtime_error);
  // Twenty bytes are fewer than the 6-byte header plus one 16-byte picture entry.
  const std::vector<std::uint8_t> headerOnly(bytes.begin(), bytes.begin() + 20);
  EXPECT_THROW(decodeIco(headerOnly), std::runtime_error);
  bytes[2] = 2;  // a cursor file, not an icon
  EXPECT_THROW(decodeIco(bytes), std::runtime_error);
  EXPECT_THROW(decodeIco({}), std::runtime_error);
}

}  // namespace

}  // namespace zuk
