#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zuk {

// The JPEG files that the build carried into the executable, in holder
// order: the first is the picture of `Image1`.
std::vector<std::span<const std::uint8_t>> embeddedFrames();

}  // namespace zuk
