#include "rasterizer.h"

#include <algorithm>
#include <cmath>

namespace zuk {

namespace {

constexpr int kSamples = 3;  // samples a pixel along each axis
constexpr int kSize = kFrameSize * kSamples;
constexpr std::size_t kSampleCount = std::size_t{kSize} * kSize;
constexpr double kFocal = 1400.0 * kSamples;  // in samples

// The light comes from the upper left, in front of the model, and turns with
// the camera, so every view is lit. Faces turned away from it keep the
// ambient share of their colour.
const Vec3 kLight = normalized({-0.35, 0.55, 0.76});
constexpr double kAmbient = 0.3;

struct Projected {
  double x;      // in samples, from the left
  double y;      // in samples, from the top
  double depth;  // distance in front of the camera
};

Projected project(Vec3 camera) {
  const double depth = -camera.z;
  return {kSize / 2.0 + kFocal * camera.x / depth, kSize / 2.0 - kFocal * camera.y / depth, depth};
}

// The shaded colour of a face with corners a, b, c in camera space.
std::uint32_t shade(const Vec3& a, const Vec3& b, const Vec3& c, Rgb colour) {
  Vec3 normal = normalized(cross(b - a, c - a));
  const Vec3 toCamera = -1.0 * (a + b + c);
  if (dot(normal, toCamera) < 0) normal = -1.0 * normal;
  const double light = kAmbient + (1 - kAmbient) * std::max(0.0, dot(normal, kLight));
  const auto channel = [light](std::uint8_t value) { return static_cast<std::uint32_t>(std::lround(value * light)); };
  return channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

double edge(const Projected& a, const Projected& b, double x, double y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

class SampleBuffer {
 public:
  SampleBuffer() : nearness_(kSampleCount, 0.0f), colour_(kSampleCount, 0) {}

  // Fills the samples whose centres the triangle covers where it is nearer
  // than what is there. Depth is compared as 1 / distance, which varies
  // linearly across the projected triangle.
  void fill(Projected a, Projected b, Projected c, std::uint32_t colour) {
    double area = edge(a, b, c.x, c.y);
    if (area == 0) return;
    if (area < 0) {
      std::swap(b, c);
      area = -area;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(kSize - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(kSize - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      const double sy = y + 0.5;
      for (int x = x0; x <= x1; ++x) {
        const double sx = x + 0.5;
        const double wa = edge(b, c, sx, sy);
        const double wb = edge(c, a, sx, sy);
        const double wc = edge(a, b, sx, sy);
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const auto nearness = static_cast<float>((wa / a.depth + wb / b.depth + wc / c.depth) / area);
        const std::size_t at = static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x);
        if (nearness > nearness_[at]) {
          nearness_[at] = nearness;
          colour_[at] = colour;
        }
      }
    }
  }

  // Each pixel the mean of its square of samples.
  Image resolve() const {
    Image image{kFrameSize, kFrameSize, std::vector<std::uint8_t>(std::size_t{3} * kFrameSize * kFrameSize)};
    for (int y = 0; y < kFrameSize; ++y) {
      for (int x = 0; x < kFrameSize; ++x) {
        std::uint32_t r = 0;
        std::uint32_t g = 0;
        std::uint32_t b = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const std::uint32_t c = colour_[static_cast<std::size_t>(y * kSamples + sy) * kSize +
                                            static_cast<std::size_t>(x * kSamples + sx)];
            r += c >> 16 & 0xFF;
            g += c >> 8 & 0xFF;
            b += c & 0xFF;
          }
        }
        constexpr std::uint32_t kCount = kSamples * kSamples;
        std::uint8_t* pixel = &image.rgb[3 * (static_cast<std::size_t>(y) * kFrameSize + static_cast<std::size_t>(x))];
        pixel[0] = static_cast<std::uint8_t>((r + kCount / 2) / kCount);
        pixel[1] = static_cast<std::uint8_t>((g + kCount / 2) / kCount);
        pixel[2] = static_cast<std::uint8_t>((b + kCount / 2) / kCount);
      }
    }
    return image;
  }

 private:
  std::vector<float> nearness_;        // 1 / distance of what each sample shows; 0 for nothing
  std::vector<std::uint32_t> colour_;  // 0x00RRGGBB of each sample
};

}  // namespace

Image renderView(const Mesh& mesh, const View& view) {
  SampleBuffer samples;
  const auto toCamera = [&view](const Vec3& p) { return view.turn * (p - view.pivot) - Vec3{0, 0, view.distance}; };
  for (const Triangle& t : mesh) {
    const Vec3 a = toCamera(t.a);
    const Vec3 b = toCamera(t.b);
    const Vec3 c = toCamera(t.c);
    samples.fill(project(a), project(b), project(c), shade(a, b, c, t.colour));
  }
  return samples.resolve();
}

}  // namespace zuk
