#include "shared_segments.h"

#include <sys/shm.h>

namespace zuk {

namespace {

constexpr std::uint8_t kZPixmap = 2;

}  // namespace

SharedSegments::~SharedSegments() {
  for (const auto& [id, segment] : segments_) {
    shmdt(segment.memory);
  }
}

// ShmAttach: the client's segment id at byte 4, the system's shmid at 8.
void SharedSegments::attach(const XClientMessage& request) {
  if (request.bytes.size() < 12) {
    return;
  }
  const auto shmid = static_cast<int>(request.card32(8));
  shmid_ds status{};
  if (shmctl(shmid, IPC_STAT, &status) != 0) {
    return;
  }
  void* memory = shmat(shmid, nullptr, SHM_RDONLY);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): shmat's failure value, compared, never used
  if (memory == reinterpret_cast<void*>(-1)) {
    return;
  }
  Segment& segment = segments_[request.card32(4)];
  if (segment.memory != nullptr) {
    shmdt(segment.memory);  // the client's id taken for another segment
  }
  segment = {static_cast<const std::uint8_t*>(memory), status.shm_segsz};
}

// ShmPutImage: the whole image's width and height at bytes 12 and 14, the
// part put at 16 (x, y, width, height), the depth at 28, the format at 29,
// the segment at 32 and the image's offset in it at 36. Depths 24 and 32
// are taken as 32-bit pixels, as servers keep them.
std::optional<SharedPicture> SharedSegments::picture(const XClientMessage& request) const {
  if (request.bytes.size() < 40) {
    return std::nullopt;
  }
  const auto found = segments_.find(request.card32(32));
  const std::uint8_t depth = request.bytes[28];
  if (found == segments_.end() || request.bytes[29] != kZPixmap || (depth != 24 && depth != 32)) {
    return std::nullopt;
  }
  const std::size_t totalWidth = request.card16(12);
  const std::size_t totalHeight = request.card16(14);
  const std::size_t x = request.card16(16);
  const std::size_t y = request.card16(18);
  const std::size_t width = request.card16(20);
  const std::size_t height = request.card16(22);
  const std::size_t offset = request.card32(36);
  const std::size_t rowBytes = totalWidth * 4;
  if (x + width > totalWidth || y + height > totalHeight || offset + totalHeight * rowBytes > found->second.size) {
    return std::nullopt;
  }
  SharedPicture picture{static_cast<int>(width), static_cast<int>(height), {}};
  picture.pixels.reserve(width * height * 4);
  for (std::size_t row = y; row < y + height; ++row) {
    const std::uint8_t* from = found->second.memory + offset + row * rowBytes + x * 4;
    picture.pixels.insert(picture.pixels.end(), from, from + width * 4);
  }
  return picture;
}

}  // namespace zuk
