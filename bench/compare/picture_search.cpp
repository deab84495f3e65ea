/*
 * Finds a decoded frame in a screen grab by sample points. The constructor samples every tenth
 * pixel each way over columns and rows 100 to 599 and keeps the bright ones. It shuffles them with
 * a fixed seed, so every run uses the same order. find tries every offset that keeps that middle
 * part inside the grab and rules an offset out quickly when any of the first eight points differs.
 * It accepts the first offset, scanning rows then columns, where roughly no more than a tenth of
 * all the points miss.
 */
#include "picture_search.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "frame_files.h"

namespace zuk {

namespace {

constexpr int kMiddleStart = 100;  // the middle part: 100 to 599 each way
constexpr int kMiddleEnd = 600;
constexpr int kGridStep = 10;
constexpr int kLeastBrightness = 120;  // sum of the channels: the black ground tells nothing
constexpr int kPointTolerance = 60;    // sum of the channels' differences
constexpr std::size_t kFirstPoints = 8;
constexpr double kLeastMatchingShare = 0.9;

}  // namespace

PictureSearch::PictureSearch(const std::vector<std::uint8_t>& frame) {
  for (int y = kMiddleStart; y < kMiddleEnd; y += kGridStep) {
    for (int x = kMiddleStart; x < kMiddleEnd; x += kGridStep) {
      // The 50 by 50 grid gives 2500 candidates; p[0], p[1] and p[2] are blue, green and red.
      const std::uint8_t* p = frame.data() + (static_cast<std::ptrdiff_t>(y) * kFrameSize + x) * 4;
      if (p[0] + p[1] + p[2] >= kLeastBrightness) {
        points_.push_back({x, y, p[0], p[1], p[2]});
      }
    }
  }
  // At least 32 points are needed, four times the points used for the quick check.
  if (points_.size() < 4 * kFirstPoints) {
    throw std::runtime_error("the frame has too little to find it by");
  }
  // Spread over the picture, so the first few points are far apart.
  std::shuffle(points_.begin(), points_.end(), std::mt19937(1));
}

std::optional<PictureSearch::Offset> PictureSearch::find(const std::uint8_t* pixels, int width, int height,
                                                         int rowBytes) const {
  const auto matches = [&](const Point& point, int offsetX, int offsetY) {
    const std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(offsetY + point.y) * rowBytes +
                            static_cast<std::ptrdiff_t>(offsetX + point.x) * 4;
    return std::abs(p[0] - point.blue) + std::abs(p[1] - point.green) + std::abs(p[2] - point.red) <= kPointTolerance;
  };
  const auto allowedMisses =
      static_cast<std::size_t>((1.0 - kLeastMatchingShare) * static_cast<double>(points_.size()));
  // Offsets start at -100, so the frame's corner may lie above or left of the grab while its
  // middle stays inside it. With x from 100 to 590, each point's column stays between 0 and width
  // - 10. A grab narrower or shorter than 500 is never searched and gives nullopt.
  for (int offsetY = -kMiddleStart; offsetY + kMiddleEnd <= height; ++offsetY) {
    for (int offsetX = -kMiddleStart; offsetX + kMiddleEnd <= width; ++offsetX) {
      if (!std::all_of(points_.begin(), points_.begin() + kFirstPoints,
                       [&](const Point& point) { return matches(point, offsetX, offsetY); })) {
        continue;
      }
      std::size_t misses = 0;
      // The full count includes the first eight points again.
      for (const Point& point : points_) {
        misses += matches(point, offsetX, offsetY) ? 0 : 1;
      }
      if (misses <= allowedMisses) {
        return Offset{offsetX, offsetY};
      }
    }
  }
  return std::nullopt;
}

}  // namespace zuk
