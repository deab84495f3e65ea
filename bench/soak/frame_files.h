#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window_facts.h"

// The frame files as a viewer shows them: decoded to 700 by 700 pixels of
// four bytes, blue, green, red, unused, rows of 2800 bytes.
using window_facts::kFrameCount;
using window_facts::kFrameSize;

// assets/frames/image01.jpg for frame 0, and so on.
std::string framePath(const std::string& directory, int frame);
std::vector<std::uint8_t> decodeFrameFile(const std::string& path);
