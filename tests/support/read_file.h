#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuk {

// The bytes of a file below the committed assets folder; throws when it
// cannot be read.
std::vector<std::uint8_t> readAsset(const std::string& relativePath);

}  // namespace zuk
