/*
 * Reads a whole file below the assets folder, fixed at build time by ZUK_ASSETS_DIR, in binary
 * mode.
 */
#include "read_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zuk {

std::vector<std::uint8_t> readAsset(const std::string& relativePath) {
  const std::string path = std::string(ZUK_ASSETS_DIR) + "/" + relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zuk
