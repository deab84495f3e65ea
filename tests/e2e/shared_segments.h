#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "x_request_stream.h"

namespace zuk {

// A picture read from a shared-memory segment: 32-bit pixels, rows of
// 4 * width bytes.
struct SharedPicture {
  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

// The shared-memory segments that an X client attaches to the server
// (MIT-SHM), attached here too, read-only, so that the pictures it puts
// from them can be read as the requests pass.
class SharedSegments {
 public:
  SharedSegments() = default;
  ~SharedSegments();
  SharedSegments(const SharedSegments&) = delete;
  SharedSegments& operator=(const SharedSegments&) = delete;

  // Follows a ShmAttach request; a segment that cannot be attached here
  // stays unknown.
  void attach(const XClientMessage& request);

  // The picture that a ShmPutImage request takes from its segment; none
  // when the segment is unknown, the picture is not of 32-bit pixels, or
  // it reaches beyond the segment.
  std::optional<SharedPicture> picture(const XClientMessage& request) const;

 private:
  struct Segment {
    const std::uint8_t* memory = nullptr;
    std::size_t size = 0;
  };
  std::map<std::uint32_t, Segment> segments_;  // by the client's segment id
};

}  // namespace zuk
