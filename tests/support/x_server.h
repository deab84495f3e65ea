#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace zuk {

// The size of a screen, in pixels.
struct ScreenSize {
  int width;
  int height;
};

// An Xvfb of the caller's own, on a display number it picks itself
// (-displayfd), with one screen of `size` (1024 by 768 unless told) and
// `depth` bits (24 unless told), and `extraArguments` after its own;
// started through `launcher` where one is given (its words come first, and
// it must end by running Xvfb with the words that follow in its own
// process); optionally with a window manager. Both are killed when it is
// destroyed.
class XServer {
 public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  // Returns once the server accepts connections; throws if it does not
  // within 20 s.
  explicit XServer(int depth = 24, const std::vector<std::string>& extraArguments = {},
                   ScreenSize size = {kScreenWidth, kScreenHeight}, const std::vector<std::string>& launcher = {});

  // The DISPLAY value, such as ":3".
  const std::string& display() const { return display_; }

  // Starts openbox, found at `openbox`, and returns once it manages the
  // screen; throws, with openbox's standard error, if it does not within
  // 20 s.
  void startWindowManager(const std::string& openbox);

  ChildProcess& process() { return *server_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::string display_;
};

}  // namespace zuk
