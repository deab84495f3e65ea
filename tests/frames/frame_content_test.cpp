// What the frames show: a model on black, turning evenly once around, with
// every part's colour in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "committed_frames.h"
#include "frame_files.h"

namespace zuk {

namespace {

const std::uint8_t* pixel(const DecodedImage& image, std::size_t i) { return &image.rgb[3 * i]; }

std::size_t pixelCount(const DecodedImage& image) { return image.rgb.size() / 3; }

// Black: every channel this dark, which leaves room for the small ringing
// that JPEG coding leaves beside edges.
constexpr int kBlackLevel = 24;

bool isBlack(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}) < kBlackLevel; }

double meanAbsoluteDifference(const DecodedImage& a, const DecodedImage& b) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += static_cast<std::uint64_t>(std::abs(a.rgb[i] - b.rgb[i]));
  return static_cast<double>(sum) / static_cast<double>(a.rgb.size());
}

TEST(Frames, DecodeTo700By700PixelsOfThreeComponents) {
  ASSERT_EQ(committedFrames().size(), 24U);
  for (const DecodedImage& frame : committedFrames()) {
    EXPECT_EQ(frame.width, 700);
    EXPECT_EQ(frame.height, 700);
    EXPECT_EQ(frame.components, 3);
  }
}

TEST(Frames, BackgroundIsBlackAndTakes58To75PerCent) {
  for (int i = 0; i < kFrameCount; ++i) {
    const DecodedImage& frame = committedFrames()[static_cast<std::size_t>(i)];
    std::size_t black = 0;
    for (std::size_t p = 0; p < pixelCount(frame); ++p) black += isBlack(pixel(frame, p)) ? 1 : 0;
    const double share = static_cast<double>(black) / static_cast<double>(pixelCount(frame));
    EXPECT_GE(share, 0.58) << "frame " << i;
    EXPECT_LE(share, 0.75) << "frame " << i;
    // The corners are background: no border, label or floor there.
    for (const std::size_t corner : {std::size_t{0}, std::size_t{kFrameSize - 1}, pixelCount(frame) - 1}) {
      EXPECT_TRUE(isBlack(pixel(frame, corner))) << "frame " << i << " pixel " << corner;
    }
  }
}

TEST(Frames, TurnByEvenStepsAndCloseFrom23To0) {
  const auto& frames = committedFrames();
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(kFrameCount));
  std::vector<double> steps;  // steps[i]: frame i to frame i + 1, the last from 23 to 0
  for (std::size_t i = 0; i < frames.size(); ++i) {
    steps.push_back(meanAbsoluteDifference(frames[i], frames[(i + 1) % frames.size()]));
  }
  const double closing = steps.back();
  const double largestOther = *std::max_element(steps.begin(), steps.end() - 1);
  EXPECT_LE(closing, largestOther) << "the step from frame 23 to frame 0 is a seam";

  std::vector<double> sorted = steps;
  std::ranges::sort(sorted);
  const double median = (sorted[11] + sorted[12]) / 2;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_GT(steps[i], 0) << "frames " << i << " and " << (i + 1) % steps.size() << " are the same";
    EXPECT_LE(steps[i], 3 * median) << "step from frame " << i;
  }
}

// The colours of the parts, by hue in degrees: shading darkens a face but
// keeps its hue.
struct PartColour {
  const char* part;
  double hue;
};
constexpr std::array<PartColour, 7> kPartColours{{{"red pistons", 0},
                                                  {"orange connecting rods", 28},
                                                  {"amber plate and blocks", 41},
                                                  {"yellow shells and pins", 55},
                                                  {"green sliders", 120},
                                                  {"teal gears", 168},
                                                  {"cyan crankshaft", 189}}};
constexpr double kHueTolerance = 5;
constexpr std::size_t kPixelsToBeSeen = 300;

// The hue of a clearly coloured pixel (bright and saturated enough that JPEG
// coding does not move its hue much), or a negative number.
double hueOf(const std::uint8_t* p) {
  const int high = std::max({p[0], p[1], p[2]});
  const int low = std::min({p[0], p[1], p[2]});
  if (high < 60 || (high - low) * 10 < high * 6) return -1;
  const double range = high - low;
  double hue = 0;
  if (high == p[0])
    hue = 60 * std::fmod((p[1] - p[2]) / range + 6, 6.0);
  else if (high == p[1])
    hue = 60 * ((p[2] - p[0]) / range + 2);
  else
    hue = 60 * ((p[0] - p[1]) / range + 4);
  return hue;
}

double hueDistance(double a, double b) {
  const double d = std::abs(a - b);
  return std::min(d, 360 - d);
}

TEST(Frames, ShowEveryColourOfTheModelInMostFrames) {
  std::array<int, kPartColours.size()> framesShowing{};
  for (const DecodedImage& frame : committedFrames()) {
    std::array<std::size_t, kPartColours.size()> pixels{};
    for (std::size_t p = 0; p < pixelCount(frame); ++p) {
      const double hue = hueOf(pixel(frame, p));
      if (hue < 0) continue;
      for (std::size_t c = 0; c < kPartColours.size(); ++c) {
        if (hueDistance(hue, kPartColours[c].hue) <= kHueTolerance) ++pixels[c];
      }
    }
    for (std::size_t c = 0; c < kPartColours.size(); ++c) framesShowing[c] += pixels[c] >= kPixelsToBeSeen ? 1 : 0;
  }
  for (std::size_t c = 0; c < kPartColours.size(); ++c) {
    EXPECT_GE(framesShowing[c], 2 * kFrameCount / 3) << kPartColours[c].part;
  }
}

TEST(FrameDecoding, RejectsDataThatIsNoJpeg) {
  const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'};
  EXPECT_THROW(decodeJpegRgb(text), std::runtime_error);
}

}  // namespace

}  // namespace zuk
