#pragma once

#include <cstddef>
#include <cstdint>

namespace zuk {

// The memory of the process that holds the decoded frames, backed by huge
// pages where the kernel offers them: each first write to a fresh 4 KiB page
// costs a fault of its own, which virtual machines make slow, and 2 MiB
// pages need some 500 times fewer. Released when destroyed.
class FrameMemory {
 public:
  explicit FrameMemory(std::size_t size);
  ~FrameMemory();
  FrameMemory(const FrameMemory&) = delete;
  FrameMemory& operator=(const FrameMemory&) = delete;

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  std::uint8_t* mapping_ = nullptr;  // as mapped, with room to align
  std::size_t mappingSize_;
  std::uint8_t* data_ = nullptr;  // on a huge-page boundary
  std::size_t size_;
};

}  // namespace zuk
