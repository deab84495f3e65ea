#pragma once

#include <sys/types.h>

#include <optional>

namespace zuk {

// A process's resident memory as the kernel counts it, in KiB: now (VmRSS)
// and the most it has held so far (VmHWM). Pages of a shared-memory segment
// count for every process that has touched them.
struct ProcessMemory {
  long residentKib = 0;
  long peakKib = 0;
};

// None once the process has ended.
std::optional<ProcessMemory> readProcessMemory(pid_t pid);

}  // namespace zuk
