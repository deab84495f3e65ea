#pragma once

#include <stdexcept>

namespace zuk {

// The window could not be built: no display, a frame that cannot be
// decoded, a display the pictures cannot be shown on. what() is one line.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zuk
