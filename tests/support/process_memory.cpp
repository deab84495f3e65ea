/*
 * Reads VmRSS and VmHWM from /proc/<pid>/status by scanning whitespace-separated words, where each
 * number follows its label.
 */
#include "process_memory.h"

#include <fstream>
#include <string>

namespace zuk {

std::optional<ProcessMemory> readProcessMemory(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  ProcessMemory memory;
  bool found = false;
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      status >> memory.residentKib;
      found = true;
    } else if (field == "VmHWM:") {
      status >> memory.peakKib;
    }
  }
  // Only VmRSS decides the result; a status file that cannot be opened also leaves found false.
  if (!found) {
    return std::nullopt;  // gone, or a zombie that holds no memory
  }
  return memory;
}

}  // namespace zuk
