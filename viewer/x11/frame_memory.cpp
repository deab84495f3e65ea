#include "frame_memory.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <new>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it, which costs only time
#endif

FrameMemory::FrameMemory(std::size_t size) : size_(size) {
  segmentId_ = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (segmentId_ >= 0) {
    void* address = shmat(segmentId_, nullptr, 0);
    if (address != reinterpret_cast<void*>(-1)) {
      data_ = static_cast<std::uint8_t*>(address);
      return;
    }
    shmctl(segmentId_, IPC_RMID, nullptr);
    segmentId_ = -1;
  }
  void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (address == MAP_FAILED) {
    throw std::bad_alloc();
  }
  data_ = static_cast<std::uint8_t*>(address);
}

FrameMemory::~FrameMemory() {
  if (segmentId_ >= 0) {
    shmdt(data_);
    markForRemoval();
  } else {
    munmap(data_, size_);
  }
}

void FrameMemory::markForRemoval() {
  if (segmentId_ >= 0 && !removalMarked_) {
    shmctl(segmentId_, IPC_RMID, nullptr);
    removalMarked_ = true;
  }
}

void FrameMemory::prepare(std::size_t offset, std::size_t length) const {
  madvise(data_ + offset, length, MADV_POPULATE_WRITE);
}
