#include "frame_decoding.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "jpeg_decoder.h"

namespace zuk {

namespace {

constexpr std::size_t kPageBytes = 4096;
constexpr std::size_t kDecodedBytesPerPixel = 4;

std::size_t roundUpToPage(std::size_t bytes) { return (bytes + kPageBytes - 1) / kPageBytes * kPageBytes; }

// The headers only, to lay the frames out, each on pages of its own.
DecodedFrames layOut(std::span<const std::span<const std::uint8_t>> jpegs) {
  std::vector<DecodedFrame> frames;
  std::size_t total = 0;
  frames.reserve(jpegs.size());
  for (std::size_t i = 0; i < jpegs.size(); ++i) {
    JpegSize size{};
    try {
      size = readJpegSize(jpegs[i]);
    } catch (const JpegError& error) {
      throw FrameDecodeError(static_cast<int>(i) + 1, error.what());
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * kDecodedBytesPerPixel;
    frames.push_back({total, size.width, size.height, rowBytes});
    total += roundUpToPage(rowBytes * static_cast<std::size_t>(size.height));
  }
  return {std::move(frames), std::make_unique<FrameMemory>(std::max(total, kPageBytes))};
}

// The words of a failure: its what(), or a plain word for an exception that
// has none.
std::string wordsOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

FrameDecoding::FrameDecoding(std::span<const std::span<const std::uint8_t>> jpegs, Decode decode)
    : jpegs_(jpegs.begin(), jpegs.end()),
      decode_(std::move(decode)),
      decoded_(layOut(jpegs)),
      failures_(jpegs.size()),
      threadCount_(
          std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jpegs.size(), 1))),
      allDecoded_(static_cast<std::ptrdiff_t>(threadCount_)) {
  if (threadCount_ > 1) {
    try {
      helpers_.emplace([this] { startOthersAndWork(); });
    } catch (const std::system_error&) {
      dropHelpersFrom(1);
    }
  }
}

FrameDecoding::~FrameDecoding() {
  if (!finishing_) {
    allDecoded_.arrive_and_drop();  // no format is coming: the threads convert nothing
  }
}

DecodedFrames FrameDecoding::finish(const PixelFormat& format) {
  if (format != PixelFormat::decoderOrder()) {
    converter_.emplace(format);
  }
  finishing_ = true;
  work();
  helpers_.reset();  // joins them all
  for (std::size_t i = 0; i < failures_.size(); ++i) {
    if (failures_[i]) {
      throw FrameDecodeError(static_cast<int>(i) + 1, wordsOf(failures_[i]));
    }
  }
  return std::move(decoded_);
}

// Each thread decodes frames until none is left, waits until every frame is
// decoded and the format is known, then converts frames until none is left.
// Whatever stops a frame's decoding is kept, by a copy of the exception's
// pointer that cannot fail, so every thread reaches the barrier: one that
// did not would leave the others waiting there for ever.
void FrameDecoding::work() noexcept {
  const std::vector<DecodedFrame>& frames = decoded_.frames();
  std::uint8_t* memory = decoded_.memory().data();
  for (std::size_t i = nextDecoded_++; i < jpegs_.size(); i = nextDecoded_++) {
    try {
      decode_(jpegs_[i], memory + frames[i].offset, frames[i].rowBytes);
    } catch (...) {
      failures_[i] = std::current_exception();
    }
  }
  allDecoded_.arrive_and_wait();
  if (!converter_) {
    return;
  }
  for (std::size_t i = nextConverted_++; i < jpegs_.size(); i = nextConverted_++) {
    if (!failures_[i]) {
      converter_->convert(memory + frames[i].offset, frames[i].width, frames[i].height, frames[i].rowBytes);
    }
  }
}

// The first helper starts the others, so that the thread that made the
// decoding goes on at once.
void FrameDecoding::startOthersAndWork() noexcept {
  std::vector<std::jthread> others;
  for (std::size_t helper = 2; helper < threadCount_; ++helper) {
    try {
      others.emplace_back([this] { work(); });
    } catch (const std::exception&) {
      dropHelpersFrom(helper);
      break;
    }
  }
  work();
}

// When no more threads are to be had, those started and the caller's do the
// work of the rest, which must no longer be waited for at the barrier.
void FrameDecoding::dropHelpersFrom(std::size_t helper) {
  for (; helper < threadCount_; ++helper) {
    allDecoded_.arrive_and_drop();
  }
}

}  // namespace zuk
