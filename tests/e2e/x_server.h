#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

// An Xvfb server of the test's own, on a display number it picks itself
// (-displayfd), with one 1024 by 768 screen of `depth` bits (24 unless
// told); optionally with openbox managing its windows.
class XServer {
 public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  explicit XServer(int depth = 24, const std::vector<std::string>& extraArguments = {});

  // The DISPLAY value, such as ":3".
  const std::string& display() const { return display_; }

  // Starts openbox and waits until it manages the screen.
  void startWindowManager();

  ChildProcess& process() { return *server_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::string display_;
};
