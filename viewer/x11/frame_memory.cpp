#include "frame_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace zuk {

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

}  // namespace

FrameMemory::FrameMemory(std::size_t size) : mappingSize_(size + kHugePageBytes), size_(size) {
  void* address = mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (address == MAP_FAILED) {
    throw std::bad_alloc();
  }
  mapping_ = static_cast<std::uint8_t*>(address);
  const auto start = reinterpret_cast<std::uintptr_t>(mapping_);
  data_ = mapping_ + ((kHugePageBytes - start % kHugePageBytes) % kHugePageBytes);
  // Where the kernel keeps huge pages for those who ask, ask; elsewhere the
  // memory works all the same with small pages.
  madvise(data_, size_, MADV_HUGEPAGE);
}

FrameMemory::~FrameMemory() { munmap(mapping_, mappingSize_); }

}  // namespace zuk
