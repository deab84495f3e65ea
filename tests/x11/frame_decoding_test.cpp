// The frames decoded on every processor while the program connects, then
// converted once into the visual's pixels.
#include "frame_decoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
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

// Who meets the failure: a helper thread, before the finish is called, or
// the thread that calls the finish, while the helpers are held.
enum class Thrower { Helper, Caller };

// A failure that a decoding thread may meet, and the words the error should
// give after the holder.
struct Failure {
  const char* name;
  void (*raise)();
  const char* words;
};

const std::array kFailures{
    Failure{"NoMemory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
    Failure{"JpegError", [] { throw JpegError("Premature end of JPEG file"); }, "Premature end of JPEG file"},
    Failure{"OtherException", [] { throw std::length_error("frame longer than its memory"); },
            "frame longer than its memory"},
    Failure{"NoWords", [] { throw 42; }, "unknown failure"},
};

const char* nameOf(Thrower thrower) { return thrower == Thrower::Helper ? "OnHelper" : "OnCaller"; }

void PrintTo(Thrower thrower, std::ostream* out) { *out << nameOf(thrower); }
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

// Stands in for the JPEG decoder: decodes nothing, counts the frames it is
// given, and raises a failure. With Thrower::Helper it raises on holders 5
// and 10 on any thread but the test's; with Thrower::Caller it raises on the
// first frame the test's thread takes, and holds every other thread until
// then. Its own waits end at a deadline, so a thread that never meets its
// failure fails an assertion; threads left at the barrier are ended by the
// tests' time limit.
class FailingDecoder {
 public:
  FailingDecoder(std::span<const std::span<const std::uint8_t>> jpegs, Thrower thrower, void (*raise)())
      : jpegs_(jpegs), thrower_(thrower), raise_(raise) {}

  void operator()(std::span<const std::uint8_t> jpeg, std::uint8_t* /*pixels*/, std::size_t /*rowBytes*/) {
    const auto frame = static_cast<std::size_t>(
        std::find_if(jpegs_.begin(), jpegs_.end(), [&](const auto& each) { return each.data() == jpeg.data(); }) -
        jpegs_.begin());
    const bool onCaller = std::this_thread::get_id() == caller_;
    std::unique_lock lock(mutex_);
    ++calls_;
    changed_.notify_all();
    if (thrower_ == Thrower::Helper) {
      if (!onCaller && (frame == 4 || frame == 9)) {
        raise_();
      }
    } else if (onCaller) {
      if (!callerFrame_) {
        callerFrame_ = frame;
        changed_.notify_all();
        raise_();
      }
    } else {
      changed_.wait_until(lock, deadline_, [this] { return callerFrame_.has_value(); });
    }
  }

  // Waits until `count` frames were given, or the deadline passes.
  bool waitForCalls(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline_, [&] { return calls_ >= count; });
  }

  std::size_t calls() {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

  // The frame on which the test's thread met the failure, if it did.
  std::optional<std::size_t> callerFrame() {
    const std::lock_guard lock(mutex_);
    return callerFrame_;
  }

 private:
  std::span<const std::span<const std::uint8_t>> jpegs_;
  Thrower thrower_;
  void (*raise_)();
  std::thread::id caller_ = std::this_thread::get_id();
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t calls_ = 0;
  std::optional<std::size_t> callerFrame_;
};

bool hasHelpers() { return std::thread::hardware_concurrency() > 1; }

class FailureInDecoding : public ::testing::TestWithParam<std::tuple<Thrower, Failure>> {};

// Whatever a thread meets, every thread finishes and the finish throws the
// one-line error naming the first holder that failed, with the failure's
// own words: an exception that left a helper would abort the program, one
// that left the caller would leave the helpers waiting for ever.
TEST_P(FailureInDecoding, EndsInTheErrorNamingTheHolder) {
  const auto [thrower, failure] = GetParam();
  if (thrower == Thrower::Helper && !hasHelpers()) {
    GTEST_SKIP() << "one processor: no helper threads";
  }
  const std::vector<std::span<const std::uint8_t>> jpegs = embeddedFrames();
  FailingDecoder decoder(jpegs, thrower, failure.raise);
  FrameDecoding decoding(jpegs, std::ref(decoder));
  if (thrower == Thrower::Helper) {
    ASSERT_TRUE(decoder.waitForCalls(jpegs.size())) << "the helpers did not take every frame";
  }
  try {
    DecodedFrames frames = decoding.finish(kRgb565);
    FAIL() << "no error";
  } catch (const FrameDecodeError& error) {
    int holder = 5;
    if (thrower == Thrower::Caller) {
      ASSERT_TRUE(decoder.callerFrame()) << "the calling thread decoded nothing";
      holder = static_cast<int>(*decoder.callerFrame()) + 1;
    }
    EXPECT_EQ(error.holder, holder);
    EXPECT_EQ(std::string(error.what()),
              "cannot decode the picture of Image" + std::to_string(holder) + ": " + failure.words);
  }
  EXPECT_EQ(decoder.calls(), jpegs.size());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureInDecoding,
                         ::testing::Combine(::testing::Values(Thrower::Helper, Thrower::Caller),
                                            ::testing::ValuesIn(kFailures)),
                         [](const auto& info) {
                           return std::string(nameOf(std::get<0>(info.param))) + std::get<1>(info.param).name;
                         });

// A start that fails before the finish still waits for the helpers, which
// must get through their own failures without ending the program.
TEST(DecodedFrames, FailuresOnTheHelpersEndNothingWhenTheFinishNeverComes) {
  if (!hasHelpers()) {
    GTEST_SKIP() << "one processor: no helper threads";
  }
  const std::vector<std::span<const std::uint8_t>> jpegs = embeddedFrames();
  FailingDecoder decoder(jpegs, Thrower::Helper, kFailures[0].raise);
  { const FrameDecoding decoding(jpegs, std::ref(decoder)); }
  EXPECT_EQ(decoder.calls(), jpegs.size());
}

}  // namespace

}  // namespace zuk
