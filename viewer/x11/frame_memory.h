#pragma once

#include <cstddef>
#include <cstdint>

// The memory that holds the decoded frames: a System V shared-memory segment
// that the X server can attach and read the frames from, or, where no
// segment can be had, private memory of the process. Released when
// destroyed.
class FrameMemory {
 public:
  explicit FrameMemory(std::size_t size);
  ~FrameMemory();
  FrameMemory(const FrameMemory&) = delete;
  FrameMemory& operator=(const FrameMemory&) = delete;

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

  // The segment's id, or -1 when the memory is private.
  int segmentId() const { return segmentId_; }

  // Marks the segment to be destroyed once the last process detaches from
  // it, so that it outlives neither this process nor the X server.
  void markForRemoval();

  // Maps the pages of [offset, offset + length) in one call. Each first write
  // to a page otherwise costs a fault of its own, which is slow in virtual
  // machines; several threads may prepare their own ranges at once.
  void prepare(std::size_t offset, std::size_t length) const;

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_;
  int segmentId_ = -1;
  bool removalMarked_ = false;
};
