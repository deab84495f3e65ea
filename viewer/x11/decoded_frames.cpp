#include "decoded_frames.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>

#include "jpeg_decoder.h"

namespace {

constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kDecodedBytesPerPixel = 4;

std::size_t roundUpToPage(std::size_t bytes) { return (bytes + kPageBytes - 1) / kPageBytes * kPageBytes; }

}  // namespace

DecodedFrames::DecodedFrames(std::span<const std::span<const std::uint8_t>> jpegs,
                             const std::function<PixelFormat()>& meanwhile) {
  // The headers first, to lay the frames out, each on pages of its own.
  std::size_t total = 0;
  frames_.reserve(jpegs.size());
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    JpegSize size{};
    try {
      size = readJpegSize(jpegs[i]);
    } catch (const JpegError& error) {
      throw FrameDecodeError(static_cast<int>(i) + 1, error.what());
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * kDecodedBytesPerPixel;
    frames_.push_back({total, size.width, size.height, rowBytes});
    total += roundUpToPage(rowBytes * static_cast<std::size_t>(size.height));
  }
  memory_ = std::make_unique<FrameMemory>(std::max(total, kPageBytes));

  // Each thread decodes frames until none is left, waits until every frame
  // is decoded and the format is known, then converts frames until none is
  // left.
  std::vector<std::optional<std::string>> failures(jpegs.size());
  std::optional<PixelConverter> converter;
  std::atomic<std::size_t> nextDecoded{0};
  std::atomic<std::size_t> nextConverted{0};
  const std::size_t threadCount =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jpegs.size(), 1));
  std::barrier allDecoded(static_cast<std::ptrdiff_t>(threadCount));
  auto work = [&] {
    for (std::size_t i = nextDecoded++; i < jpegs.size(); i = nextDecoded++) {
      const DecodedFrame& frame = frames_[i];
      try {
        decodeJpeg(jpegs[i], memory_->data() + frame.offset, frame.rowBytes);
      } catch (const JpegError& error) {
        failures[i] = error.what();
      }
    }
    allDecoded.arrive_and_wait();
    if (!converter) {
      return;
    }
    for (std::size_t i = nextConverted++; i < jpegs.size(); i = nextConverted++) {
      const DecodedFrame& frame = frames_[i];
      if (!failures[i]) {
        converter->convert(memory_->data() + frame.offset, frame.width, frame.height, frame.rowBytes);
      }
    }
  };
  // When no more threads are to be had, those started and this one do the
  // work of the rest, which must no longer be waited for at the barrier.
  auto dropHelpersFrom = [&](std::size_t helper) {
    for (; helper < threadCount; ++helper) {
      allDecoded.arrive_and_drop();
    }
  };
  // Helper 1 starts the others, so that this thread goes on to connect at
  // once.
  auto firstHelper = [&] {
    std::vector<std::jthread> others;
    for (std::size_t helper = 2; helper < threadCount; ++helper) {
      try {
        others.emplace_back(work);
      } catch (const std::exception&) {
        dropHelpersFrom(helper);
        break;
      }
    }
    work();
  };
  std::optional<std::jthread> helpers;
  if (threadCount > 1) {
    try {
      helpers.emplace(firstHelper);
    } catch (const std::system_error&) {
      dropHelpersFrom(1);
    }
  }
  std::exception_ptr meanwhileFailure;
  try {
    const PixelFormat format = meanwhile();
    if (format != PixelFormat::decoderOrder()) {
      converter.emplace(format);
    }
  } catch (...) {
    meanwhileFailure = std::current_exception();  // thrown once the threads have joined
  }
  work();
  helpers.reset();  // joins them all
  if (meanwhileFailure) {
    std::rethrow_exception(meanwhileFailure);
  }

  for (std::size_t i = 0; i < failures.size(); ++i) {
    if (failures[i]) {
      throw FrameDecodeError(static_cast<int>(i) + 1, *failures[i]);
    }
  }
}
