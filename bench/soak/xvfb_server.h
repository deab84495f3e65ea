#pragma once

#include <memory>
#include <string>

#include "spawned_process.h"

// An Xvfb of the benchmark's own: one 1024 by 768 screen of 24-bit colour,
// on a display number that it picks itself (-displayfd).
class XvfbServer {
 public:
  explicit XvfbServer(const std::string& program);

  const std::string& display() const { return display_; }
  SpawnedProcess& process() { return *server_; }

 private:
  std::unique_ptr<SpawnedProcess> server_;
  std::string display_;
};
