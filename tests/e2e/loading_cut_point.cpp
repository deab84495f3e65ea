#include "loading_cut_point.h"

#include <utility>

namespace zuk {

namespace {

// Core requests and those of MIT-SHM that the cut depends on.
constexpr std::uint8_t kGetInputFocus = 43;
constexpr std::uint8_t kCreatePixmap = 53;
constexpr std::uint8_t kFreePixmap = 54;
constexpr std::uint8_t kShmAttach = 1;
constexpr std::uint8_t kShmPutImage = 3;

// Pictures kept: more than the loading puts, and a bound on the memory
// when the cut never comes while the playback puts frame after frame.
constexpr std::size_t kPicturesKept = 24;

}  // namespace

LoadingCutPoint::LoadingCutPoint(int sharedMemoryOpcode, int roundTrip)
    : sharedMemoryOpcode_(sharedMemoryOpcode), roundTrip_(roundTrip) {}

bool LoadingCutPoint::cutsAt(const XClientMessage& request) {
  if (request.setUp) {
    return false;
  }
  follow(request);
  if (request.opcode() == kGetInputFocus && windowPuts_ > 0) {
    ++roundTrips_;
    if (roundTrips_ == roundTrip_) {
      cutTime_ = std::chrono::steady_clock::now();
      return true;
    }
  }
  return false;
}

// CreatePixmap and FreePixmap name their pixmap, ShmPutImage its drawable,
// at byte 4.
void LoadingCutPoint::follow(const XClientMessage& request) {
  if (request.bytes.size() < 8) {
    return;  // none of those followed here
  }
  if (request.opcode() == kCreatePixmap) {
    pixmaps_.insert(request.card32(4));
  } else if (request.opcode() == kFreePixmap) {
    pixmaps_.erase(request.card32(4));
  } else if (request.opcode() == sharedMemoryOpcode_ && request.minorOpcode() == kShmAttach) {
    segments_.attach(request);
  } else if (request.opcode() == sharedMemoryOpcode_ && request.minorOpcode() == kShmPutImage &&
             !pixmaps_.contains(request.card32(4))) {
    ++windowPuts_;
    if (windowPictures_.size() == kPicturesKept) {
      return;
    }
    if (std::optional<SharedPicture> picture = segments_.picture(request)) {
      windowPictures_.push_back(std::move(*picture));
    }
  }
}

}  // namespace zuk
