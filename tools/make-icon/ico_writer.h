#pragma once

#include <cstdint>
#include <vector>

#include "icon_art.h"

namespace zuk {

// The bytes of a Windows .ico file holding the given pictures, each as a
// palette bitmap (1 bit a pixel for 2 colours, 4 bits for 16) with its
// transparency mask.
std::vector<std::uint8_t> encodeIco(const std::vector<IndexedImage>& images);

}  // namespace zuk
