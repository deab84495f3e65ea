#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The frame files as a viewer shows them: decoded to 700 by 700 pixels of
// four bytes, blue, green, red, unused, rows of 2800 bytes.
inline constexpr int kFrameSize = 700;
inline constexpr int kFrameCount = 24;

// assets/frames/image01.jpg for frame 0, and so on.
std::string framePath(const std::string& directory, int frame);
std::vector<std::uint8_t> decodeFrameFile(const std::string& path);
